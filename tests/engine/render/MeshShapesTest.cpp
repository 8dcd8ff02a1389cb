/*
 * Checks the generated primitive meshes, the merging of meshes and the checks made when a mesh is
 * created. A shared helper compares each face with its normals, and the tests add exact or near
 * volumes, sizes and counts worked out by hand. Bad arguments are expected to throw
 * std::invalid_argument with a message naming what was wrong.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/render/MeshShapes.h"

namespace render_test {
namespace {

using engine::Mesh;
using engine::Vector3;
namespace shapes = engine::shapes;
constexpr float kPi = std::numbers::pi_v<float>;

// Every index in range, unit normals, and each non-degenerate face turned the
// way its corners' normals point (outward for the generators).
void ExpectWellFormed(const Mesh& m) {
    // The size checks come first because the loop below indexes the normals with vertex indices. A
    // failed ASSERT leaves this helper only, and the calling test carries on.
    ASSERT_EQ(m.normals().size(), m.vertexCount());
    ASSERT_EQ(m.uvs().size(), m.vertexCount());
    for (const Vector3& n : m.normals()) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
    const auto& t = m.triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 a = m.vertices()[t[i]], b = m.vertices()[t[i + 1]], c = m.vertices()[t[i + 2]];
        const Vector3 face = glm::cross(b - a, c - a);
        // A triangle without area has a cross product near zero and so no direction to compare.
        if (glm::length(face) < 1e-6f) continue;  // the collapsed ring at a pole or apex
        const Vector3 vertexNormals = m.normals()[t[i]] + m.normals()[t[i + 1]] + m.normals()[t[i + 2]];
        ASSERT_GT(glm::dot(face, vertexNormals), 0) << "triangle " << i / 3 << " faces inward";
    }
}

TEST(MeshShapes, PrimitivesEncloseTheirVolumeFacingOutward) {
    struct Case {
        const char* what;
        std::shared_ptr<Mesh> mesh;
        float volume;
        float tolerance;  // relative; round shapes are polygons
        Vector3 size;
    };
    const float r = 0.5f;
    // The cylinder and cone are compared with the 32-gon they are built on, about 3.1214 instead
    // of pi. Using pi would be about 0.6% off, far more than their 1e-4 tolerance.
    const float polygon = 32 / 2.0f * std::sin(2 * kPi / 32);  // area of a 32-gon of radius 1
    // A rounded box: its inner box grown by the radius, with quarter cylinders and spheres at edges and corners.
    const Vector3 in = Vector3(2, 1, 4) - 2 * 0.3f;
    // The inner box is (1.4, 0.4, 3.4). The four quarter cylinders along each axis add up to one
    // whole cylinder and the eight corners to one sphere, so the sum is about 7.5 against 8 for
    // the sharp box.
    const float rounded = in.x * in.y * in.z + 2 * 0.3f * (in.x * in.y + in.y * in.z + in.x * in.z) +
                          kPi * 0.09f * (in.x + in.y + in.z) + 4.0f / 3 * kPi * 0.027f;
    // Capsule height includes both caps: radius 0.5 and height 3 leave a straight part of 2. At
    // height 1 the straight part vanishes and a plain sphere remains.
    const Case cases[] = {
        {"rounded box", shapes::RoundedBox({2, 1, 4}, 0.3f, 16), rounded, 0.01f, {2, 1, 4}},
        {"box", shapes::Box({1, 2, 3}), 6, 1e-5f, {1, 2, 3}},
        {"cylinder", shapes::Cylinder(r, 2, 32), polygon * r * r * 2, 1e-4f, {1, 2, 1}},
        {"cone", shapes::Cone(r, 3, 32), polygon * r * r * 3 / 3, 1e-4f, {1, 3, 1}},
        {"sphere", shapes::Sphere(1, 48, 32), 4.0f / 3 * kPi, 0.01f, {2, 2, 2}},
        {"capsule", shapes::Capsule(r, 3, 48, 16), kPi * r * r * 2 + 4.0f / 3 * kPi * r * r * r, 0.01f, {1, 3, 1}},
        {"flat capsule", shapes::Capsule(r, 1, 48, 16), 4.0f / 3 * kPi * r * r * r, 0.01f, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectWellFormed(*c.mesh);
        // The sign matters too: a mesh with both its faces and its normals turned inward would
        // pass the helper, but its volume would come out negative.
        EXPECT_NEAR(c.mesh->SignedVolume(), c.volume, c.volume * c.tolerance);
        const engine::Bounds& b = c.mesh->bounds();
        EXPECT_NEAR(glm::length(b.center), 0, 1e-5f);
        EXPECT_NEAR(b.size().x, c.size.x, 1e-4f);
        EXPECT_NEAR(b.size().y, c.size.y, 1e-4f);
        EXPECT_NEAR(b.size().z, c.size.z, 1e-4f);
    }
}

TEST(MeshShapes, ARoundedBoxNarrowedAtTheTopKeepsItsFootAndFacesOutward) {
    const auto cabin = shapes::RoundedBox({2, 1, 3}, 0.2f, 3, {0.8f, 0.9f});
    ExpectWellFormed(*cabin);
    float topWidth = 0, bottomWidth = 0;
    for (const Vector3& v : cabin->vertices()) {
        // The box is 1 high and centred, so its flat faces lie at 0.5 and -0.5 and these limits
        // pick the vertices on them. The floor's flat is 2 - 2 * 0.2 = 1.6 wide, and the top is
        // 0.8 of that, 1.28.
        if (v.y > 0.499f) topWidth = std::max(topWidth, 2 * std::abs(v.x));
        if (v.y < -0.499f) bottomWidth = std::max(bottomWidth, 2 * std::abs(v.x));
    }
    EXPECT_NEAR(bottomWidth, 1.6f, 1e-4f) << "the flat of the floor, inside the rounding";
    EXPECT_NEAR(topWidth, 1.6f * 0.8f, 1e-4f);
    EXPECT_NEAR(cabin->bounds().size().y, 1, 1e-4f);
}

TEST(MeshShapes, PlaneFacesUpInAGridOfQuads) {
    const auto plane = shapes::Plane(4, 2, 3);
    ExpectWellFormed(*plane);
    // Three subdivisions give 3 by 3 quads, hence 4 * 4 vertices and 9 * 2 triangles.
    EXPECT_EQ(plane->vertexCount(), 16u);
    EXPECT_EQ(plane->triangleCount(), 18u);
    for (size_t i = 0; i < plane->triangles().size(); i += 3) {
        const auto& v = plane->vertices();
        const auto& t = plane->triangles();
        EXPECT_GT(glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).y, 0);
    }
    EXPECT_EQ(plane->bounds().size(), Vector3(4, 0, 2));
}

TEST(MeshShapes, BadSizesNameTheShapeAndArgument) {
    // Some arguments are bad only in combination: a capsule of radius 1 needs a height of at least
    // 2, and rounding by 0.3 needs 0.6 on every side where Y has 0.4.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"Box: size",
         [] {
             shapes::Box({1, 0, 1});
         }},
        {"Plane: subdivisions", [] { shapes::Plane(1, 1, 0); }},
        {"Cylinder: segments", [] { shapes::Cylinder(1, 1, 2); }},
        {"Cone: radius", [] { shapes::Cone(-1, 1); }},
        {"Sphere: rings", [] { shapes::Sphere(1, 8, 1); }},
        {"Capsule: height", [] { shapes::Capsule(1, 1.5f); }},
        {"RoundedBox: radius",
         [] {
             shapes::RoundedBox({1, 0.4f, 1}, 0.3f);
         }},
    };
    for (const auto& [message, make] : cases) {
        try {
            make();
            // Reached only when nothing was thrown; an exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << message << " accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), testing::StartsWith(message));
        }
    }
}

TEST(MeshShapes, CombineCarriesEachPartByItsTransformAndKeepsMirroredPartsOutward) {
    const auto box = shapes::Box();
    // The parts hold plain pointers, so the box must outlive the call to Combine. In the second
    // part the scale acts before the move, so it spans -6 to -4 on X.
    const shapes::MeshPart parts[] = {
        {box.get(), glm::translate(engine::Matrix4(1), Vector3(5, 0, 0))},
        {box.get(), glm::scale(glm::translate(engine::Matrix4(1), Vector3(-5, 0, 0)), Vector3(-2, 1, 1))},
    };
    const auto merged = shapes::Combine("pair", parts);
    ExpectWellFormed(*merged);
    EXPECT_EQ(merged->vertexCount(), 2 * box->vertexCount());
    EXPECT_EQ(merged->triangleCount(), 2 * box->triangleCount());
    // Mirroring reverses the winding, so Combine has to turn those triangles back. Left alone, the
    // second part would count as -2 and the sum would be -1.
    EXPECT_NEAR(merged->SignedVolume(), 1 + 2, 1e-4f);
    EXPECT_EQ(merged->bounds().min(), Vector3(-6, -0.5f, -0.5f));
    EXPECT_EQ(merged->bounds().max(), Vector3(5.5f, 0.5f, 0.5f));
    EXPECT_THROW(shapes::Combine("none", std::vector<shapes::MeshPart>{{}}), std::invalid_argument);
}

TEST(Mesh, CreationChecksIndicesAndSizes) {
    const std::vector<Vector3> tri = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    struct Case {
        std::vector<uint32_t> indices;
        std::vector<Vector3> normals;
        const char* message;
    };
    const Case cases[] = {
        {{0, 1}, {}, "Mesh 'm': 2 indices do not make whole triangles"},
        {{0, 1, 3}, {}, "Mesh 'm': index 2 is 3 but there are only 3 vertices"},
        {{0, 1, 2}, {{0, 0, 1}}, "Mesh 'm': 1 normals for 3 vertices"},
    };
    for (const Case& c : cases) {
        try {
            Mesh::Create("m", tri, c.indices, c.normals);
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // With no normals given they are computed: the edges (1, 0, 0) and (0, 1, 0) have the cross
    // product (0, 0, 1).
    const auto m = Mesh::Create("m", tri, {0, 1, 2});
    EXPECT_EQ(m->normals()[1], Vector3(0, 0, 1));  // computed from the face
    // The mesh still has indices up to 2, so replacing its three vertices with one is refused.
    EXPECT_THROW(m->SetVertices({{0, 0, 0}}), std::invalid_argument);
}

}  // namespace
}  // namespace render_test
