/*
 * Builds Bullet shapes from collider geometry and works out their volume. BuildShape applies the
 * object's scale to the dimensions and picks the shape by kind; boxes, spheres and capsules use
 * the scale's magnitude, while a mesh keeps its sign so that mirrored objects get mirrored
 * triangles. The centre offset is not applied here, and a mesh leaves the volume at 0.
 */
#include "engine/physics/ColliderShapes.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/BulletConvert.h"

namespace engine::physics_detail {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Bullet rounds box corners by their margin; keep it small against thin boxes.
constexpr float kBoxMargin = 0.04f;

std::unique_ptr<btCollisionShape> MakeBox(const Vector3& half, float& volume) {
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    const float thinnest = std::min({half.x, half.y, half.z});
    // Half the thinnest half-extent caps the margin, so it cannot fill the box: a half-thickness
    // of 0.02 gets 0.01 instead of 0.04.
    box->setMargin(std::min(kBoxMargin, thinnest * 0.5f));
    volume = 8 * half.x * half.y * half.z;
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(float radius, float height, int axis, const Vector3& scale,
                                              float& volume) {
    const int a = std::clamp(axis, 0, 2);
    const float radial = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    const float r = radius * radial;
    // Bullet's capsule height excludes the round ends, hence the subtraction. With radius 0.5,
    // height 2, the Y axis and scale (1, 2, 3), r is 1.5 and the cylinder 2 * 2 - 3 = 1; a
    // negative result becomes 0, a sphere.
    const float cylinder = std::max(0.0f, height * scale[a] - 2 * r);
    volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
    switch (a) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

void MakeMesh(const ColliderGeometry& g, const Vector3& scale, BuiltShape& out) {
    out.vertices.reserve(g.vertices.size() * 3);
    for (const Vector3& v : g.vertices) {
        const Vector3 s = v * scale;
        out.vertices.insert(out.vertices.end(), {s.x, s.y, s.z});
    }
    out.indices.assign(g.indices.begin(), g.indices.end());
    // Bullet keeps these raw pointers instead of copying the data, so both vectors must be
    // complete by now and must not be resized afterwards.
    out.mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(out.indices.size() / 3), out.indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(g.vertices.size()), out.vertices.data(), static_cast<int>(3 * sizeof(float)));
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
}

}  // namespace

// Defined here because destroying the unique_ptr members needs the complete Bullet types, which
// the header only forward-declares.
BuiltShape::BuiltShape() = default;
BuiltShape::~BuiltShape() = default;

std::unique_ptr<BuiltShape> BuildShape(const ColliderGeometry& g, const Vector3& lossyScale) {
    const Vector3 scale = glm::abs(lossyScale);
    auto out = std::make_unique<BuiltShape>();
    switch (g.kind) {
        case ColliderGeometry::Kind::Box:
            out->shape = MakeBox(glm::abs(g.size) * scale * 0.5f, out->volume);
            break;
        case ColliderGeometry::Kind::Sphere: {
            const float r = std::abs(g.radius) * std::max({scale.x, scale.y, scale.z});
            out->shape = std::make_unique<btSphereShape>(r);
            out->volume = 4.0f / 3.0f * kPi * r * r * r;
            break;
        }
        case ColliderGeometry::Kind::Capsule:
            out->shape = MakeCapsule(std::abs(g.radius), std::abs(g.height), g.direction, scale, out->volume);
            break;
        case ColliderGeometry::Kind::Mesh:
            if (g.indices.size() < 3) return nullptr;
            MakeMesh(g, lossyScale, *out);
            break;
    }
    return out;
}

}  // namespace engine::physics_detail
