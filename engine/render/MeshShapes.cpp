/*
 * Generates primitive meshes by collecting vertices and indices in a Builder, which hands them to
 * Mesh::Create for validation. Round shapes describe a profile from bottom to top and Revolve
 * turns it about Y, with Cap closing flat ends; boxes are laid out face by face, and Plane is a
 * single grid. Combine feeds existing meshes through the same Builder. Each shape checks its
 * arguments before building, and the winding must stay outward throughout.
 */
#include "engine/render/MeshShapes.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace engine::shapes {
namespace {

void Require(bool ok, const char* shape, const char* argument, float value) {
    if (!ok)
        throw std::invalid_argument(std::string(shape) + ": " + argument + " is out of range (" +
                                    std::to_string(value) + ")");
}

// Vertices, normals and uvs grow in step through Add, so one index addresses all three. Build
// moves the arrays out, so a Builder serves for one mesh.
struct Builder {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> triangles;

    uint32_t Add(const Vector3& p, const Vector3& n, const Vector2& uv) {
        vertices.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    // Corners a, b, c, d in order, with (b - a) x (d - a) along the outward normal.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { triangles.insert(triangles.end(), {a, b, c, a, c, d}); }
    std::shared_ptr<Mesh> Build(std::string name) {
        return Mesh::Create(std::move(name), std::move(vertices), std::move(triangles), std::move(normals),
                            std::move(uvs));
    }
};

// A point of a profile turned about Y: its radius and height, and its normal
// as (outward, up).
struct ProfilePoint {
    float radius, y;
    Vector2 normal;
};

// Lays out one row of vertices per profile point, so vertex (k, j) sits at first + k * columns +
// j. With 4 segments a row has 5 vertices, the last at the position of the first but with u = 1
// instead of 0. The profile needs at least two points, since v divides by their count less one,
// and must run upward or the faces turn inward.
void Revolve(Builder& b, std::span<const ProfilePoint> profile, int segments) {
    const auto first = static_cast<uint32_t>(b.vertices.size());
    const auto columns = static_cast<uint32_t>(segments + 1);  // the seam is doubled for the uvs
    for (size_t k = 0; k < profile.size(); ++k) {
        const ProfilePoint& p = profile[k];
        for (uint32_t j = 0; j < columns; ++j) {
            const float theta = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(theta), s = std::sin(theta);
            b.Add({p.radius * c, p.y, p.radius * s},
                  glm::normalize(Vector3(p.normal.x * c, p.normal.y, p.normal.x * s)),
                  {static_cast<float>(j) / static_cast<float>(segments),
                   static_cast<float>(k) / static_cast<float>(profile.size() - 1)});
        }
    }
    // Where a profile point has radius 0 its row collapses to one position, and one triangle of
    // each quad there has no area. The row is still kept whole, so each column has its own normal
    // at the tip.
    for (uint32_t k = 0; k + 1 < profile.size(); ++k)
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            const uint32_t a = first + k * columns + j;
            // Going up the profile first keeps the faces outward for x = r cos, z = r sin.
            b.Quad(a, a + columns, a + columns + 1, a + 1);
        }
}

// A disc at height y facing up (+1) or down (-1).
void Cap(Builder& b, float radius, float y, float facing, int segments) {
    // The cap gets its own vertices instead of reusing the side's rim, because its normals point
    // straight up or down and the edge must stay sharp.
    const uint32_t centre = b.Add({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
    for (int j = 0; j <= segments; ++j) {
        const float theta = 2 * std::numbers::pi_v<float> * static_cast<float>(j) / static_cast<float>(segments);
        b.Add({radius * std::cos(theta), y, radius * std::sin(theta)}, {0, facing, 0},
              {0.5f + 0.5f * std::cos(theta), 0.5f + 0.5f * std::sin(theta)});
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
        const uint32_t r0 = centre + 1 + j, r1 = r0 + 1;
        // Increasing angle runs from +X to +Z, and X x Z is -Y, so centre, r0, r1 faces down;
        // facing up needs the two rim corners swapped.
        if (facing > 0)
            b.triangles.insert(b.triangles.end(), {centre, r1, r0});
        else
            b.triangles.insert(b.triangles.end(), {centre, r0, r1});
    }
}

void RequireRound(const char* shape, float radius, int segments) {
    Require(radius > 0, shape, "radius", radius);
    Require(segments >= 3, shape, "segments", static_cast<float>(segments));
}

// Quarter circle of `rings` steps from angle `from` to `to` (radians from the
// equator), centred at height `y`.
void Arc(std::vector<ProfilePoint>& out, float radius, float y, float from, float to, int rings) {
    // Writes rings + 1 points, both ends included. Two arcs joined in one profile thus each bring
    // their own end point.
    for (int k = 0; k <= rings; ++k) {
        const float phi = from + (to - from) * static_cast<float>(k) / static_cast<float>(rings);
        out.push_back({radius * std::cos(phi), y + radius * std::sin(phi), {std::cos(phi), std::sin(phi)}});
    }
}

}  // namespace

std::shared_ptr<Mesh> Box(const Vector3& size) {
    // The smallest side is reported because it is the one that fails when any does.
    Require(size.x > 0 && size.y > 0 && size.z > 0, "Box", "size", std::min({size.x, size.y, size.z}));
    const Vector3 h = size * 0.5f;
    // Each face: its normal n and two axes u, v with u x v = n.
    const Vector3 faces[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    Builder b;
    // Four separate vertices per face, 24 in all, give each face a flat normal and its own full uv
    // square; sharing corners would blend the normals across edges.
    for (const auto& [n, u, v] : faces) {
        // The products are per component: for the +X face of a box of size 2, n - u - v is (1, -1,
        // -1) and so is the corner. Going along u first and then v makes the quad face along n.
        const uint32_t a = b.Add(h * (n - u - v), n, {0, 0});
        b.Add(h * (n + u - v), n, {1, 0});
        b.Add(h * (n + u + v), n, {1, 1});
        b.Add(h * (n - u + v), n, {0, 1});
        b.Quad(a, a + 1, a + 2, a + 3);
    }
    return b.Build("Box");
}

// Lays a grid on each face of the sharp box, then pulls every grid point onto the rounded surface
// and finally tapers it. Neighbouring faces meet without gaps because their border points start
// from the same place on the sharp edge.
std::shared_ptr<Mesh> RoundedBox(const Vector3& size, float radius, int steps, const Vector2& topScale) {
    Require(size.x > 0 && size.y > 0 && size.z > 0, "RoundedBox", "size", std::min({size.x, size.y, size.z}));
    // The small tolerance admits a radius meant to be exactly half the smallest side despite float
    // rounding; the max below then keeps the inner box from going negative.
    Require(radius > 0 && radius <= 0.5f * std::min({size.x, size.y, size.z}) + 1e-5f, "RoundedBox", "radius", radius);
    Require(steps >= 1, "RoundedBox", "steps", static_cast<float>(steps));
    Require(topScale.x > 0 && topScale.y > 0, "RoundedBox", "topScale", std::min(topScale.x, topScale.y));
    const Vector3 h = size * 0.5f;
    const Vector3 inner = glm::max(h - radius, Vector3(0));
    // Where a face's grid lines fall along an axis whose flat part reaches
    // `flat`: the rounding in even angles at both ends, the middle in one piece.
    auto lines = [&](float flat) {
        // Gives 2 * (steps + 1) ascending positions. With one step they are -flat - radius, -flat,
        // flat and flat + radius. At the largest radius flat is 0, so the middle two coincide and
        // that strip has no width.
        std::vector<float> at;
        for (int i = 0; i <= steps; ++i)
            at.push_back(-flat - radius * std::cos(std::numbers::pi_v<float> / 2 * static_cast<float>(i) /
                                                   static_cast<float>(steps)));
        for (int i = steps; i >= 0; --i)
            at.push_back(flat + radius * std::cos(std::numbers::pi_v<float> / 2 * static_cast<float>(i) /
                                                  static_cast<float>(steps)));
        return at;
    };
    const std::vector<float> along[3] = {lines(inner.x), lines(inner.y), lines(inner.z)};
    const Vector3 faces[6][3] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    // Turns a unit axis vector into its component index, ignoring the sign; the face's direction
    // is taken from n itself.
    auto axisOf = [](const Vector3& d) { return d.x != 0 ? 0 : (d.y != 0 ? 1 : 2); };
    Builder b;
    for (const auto& [n, u, v] : faces) {
        const int nu = axisOf(u), nv = axisOf(v), nn = axisOf(n);
        const std::vector<float>& us = along[nu];
        const std::vector<float>& vs = along[nv];
        const auto first = static_cast<uint32_t>(b.vertices.size());
        const auto columns = static_cast<uint32_t>(us.size());
        for (size_t j = 0; j < vs.size(); ++j)
            for (size_t i = 0; i < us.size(); ++i) {
                Vector3 p{0};
                p[nu] = us[i];
                p[nv] = vs[j];
                p[nn] = n[nn] * h[nn];
                // Pulled in onto the rounded surface around the inner box.
                const Vector3 core = glm::clamp(p, -inner, inner);
                // With size 2 and radius 0.5 the inner box reaches 0.5. The edge point (1, 1, 0.5)
                // has core (0.5, 0.5, 0.5) and lands at about (0.85, 0.85, 0.5), while (1, 0.5,
                // 0.5) on the flat part stays put.
                const Vector3 out = p - core;
                const float reach = glm::length(out);
                // The fallback avoids dividing by zero when the radius is too small to register
                // beside the box's size.
                const Vector3 normal = reach > 0 ? out / reach : n;
                Vector3 at = core + normal * radius;
                // Narrowing toward the top, with the normals leaned to match.
                const float rise = (at.y + h.y) / size.y;
                // Rise goes from 0 at the bottom to 1 at the top, so a topScale of 0.5 gives 0.75
                // at mid-height.
                const Vector2 scale = glm::mix(Vector2(1), topScale, rise);
                at.x *= scale.x;
                at.z *= scale.y;
                // The added y is the slope of the tapered side. A box 2 wide and 2 high with
                // topScale.x 0.5 moves its side in from 1 to 0.5 over a height of 2, so the normal
                // (1, 0, 0) becomes (1, 0.25, 0) before normalizing.
                const Vector3 lean{normal.x,
                                   normal.y + (1 - topScale.x) * std::abs(normal.x) * h.x / size.y +
                                       (1 - topScale.y) * std::abs(normal.z) * h.z / size.y,
                                   normal.z};
                b.Add(at, glm::normalize(lean),
                      {static_cast<float>(i) / static_cast<float>(columns - 1),
                       static_cast<float>(j) / static_cast<float>(vs.size() - 1)});
            }
        for (uint32_t j = 0; j + 1 < vs.size(); ++j)
            for (uint32_t i = 0; i + 1 < columns; ++i) {
                const uint32_t a = first + j * columns + i;
                b.Quad(a, a + 1, a + columns + 1, a + columns);
            }
    }
    return b.Build("RoundedBox");
}

std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions) {
    Require(width > 0, "Plane", "width", width);
    Require(depth > 0, "Plane", "depth", depth);
    Require(subdivisions >= 1, "Plane", "subdivisions", static_cast<float>(subdivisions));
    Builder b;
    const auto n = static_cast<uint32_t>(subdivisions);
    // Neighbouring quads share vertices, so a row holds n + 1 of them: 10 subdivisions make 121
    // vertices and 100 quads.
    for (uint32_t k = 0; k <= n; ++k)
        for (uint32_t i = 0; i <= n; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(n);
            const float v = static_cast<float>(k) / static_cast<float>(n);
            b.Add({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
        }
    for (uint32_t k = 0; k < n; ++k)
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t a = k * (n + 1) + i;
            b.Quad(a, a + n + 1, a + n + 2, a + 1);  // +Z then +X faces up
        }
    return b.Build("Plane");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    RequireRound("Cylinder", radius, segments);
    Require(height > 0, "Cylinder", "height", height);
    Builder b;
    const ProfilePoint side[] = {{radius, -height / 2, {1, 0}}, {radius, height / 2, {1, 0}}};
    Revolve(b, side, segments);
    Cap(b, radius, height / 2, 1, segments);
    Cap(b, radius, -height / 2, -1, segments);
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
    RequireRound("Cone", radius, segments);
    Require(height > 0, "Cone", "height", height);
    Builder b;
    // Perpendicular to the edge from rim to apex, which runs (-radius, height): radius 3 and
    // height 4 give (0.8, 0.6).
    const Vector2 slant = glm::normalize(Vector2(height, radius));
    const ProfilePoint side[] = {{radius, -height / 2, slant}, {0, height / 2, slant}};
    Revolve(b, side, segments);
    Cap(b, radius, -height / 2, -1, segments);
    return b.Build("Cone");
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings) {
    RequireRound("Sphere", radius, segments);
    // A single ring would leave just the two poles, with no surface between them.
    Require(rings >= 2, "Sphere", "rings", static_cast<float>(rings));
    Builder b;
    std::vector<ProfilePoint> profile;
    const float quarter = std::numbers::pi_v<float> / 2;
    Arc(profile, radius, 0, -quarter, quarter, rings);
    Revolve(b, profile, segments);
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int rings) {
    RequireRound("Capsule", radius, segments);
    Require(rings >= 1, "Capsule", "rings", static_cast<float>(rings));
    Require(height >= 2 * radius, "Capsule", "height", height);
    Builder b;
    std::vector<ProfilePoint> profile;
    const float quarter = std::numbers::pi_v<float> / 2;
    // Half the straight side: height 2 and radius 0.5 put the arc centres at -0.5 and +0.5. At
    // height 2 * radius it is 0 and the band between the arcs has no height.
    const float body = height / 2 - radius;
    Arc(profile, radius, -body, -quarter, 0, rings);
    Arc(profile, radius, body, 0, quarter, rings);  // the step between the arcs is the straight side
    Revolve(b, profile, segments);
    return b.Build("Capsule");
}

// Copies every part's vertices and triangles into one Builder, leaving the sources unchanged. No
// parts at all gives an empty mesh.
std::shared_ptr<Mesh> Combine(std::string name, std::span<const MeshPart> parts) {
    Builder b;
    for (const MeshPart& part : parts) {
        if (!part.mesh) throw std::invalid_argument("Combine '" + name + "': a part has no mesh");
        const Mesh& m = *part.mesh;
        // The inverse transpose keeps normals perpendicular under uneven scaling: stretching X by
        // 2 turns (1, 1, 0) into (0.5, 1, 0). The transform must be invertible, so no axis may be
        // scaled to 0.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0;
        // Taken before this part's vertices are added: after a Box with 24 vertices, the next
        // part's index 0 becomes 24.
        const auto offset = static_cast<uint32_t>(b.vertices.size());
        for (size_t i = 0; i < m.vertexCount(); ++i)
            b.Add(Vector3(part.transform * Vector4(m.vertices()[i], 1)),
                  math::Normalized(normalMatrix * m.normals()[i]), m.uvs()[i]);
        const auto& t = m.triangles();
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            // A mirror turns the winding inside out; swapping two corners turns it back.
            b.triangles.insert(b.triangles.end(), {offset + t[i], offset + t[mirrored ? i + 2 : i + 1],
                                                   offset + t[mirrored ? i + 1 : i + 2]});
        }
    }
    return b.Build(std::move(name));
}

}  // namespace engine::shapes
