#pragma once
// Axis-aligned boxes and view frustums, the two shapes visibility is made of.

#include <array>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};  // half the size

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    bool Contains(const Vector3& p) const;
    void Encapsulate(const Vector3& p);
    void Encapsulate(const Bounds& b);
    // The box around this one carried through `m` (rotation, scale, translation).
    Bounds Transformed(const Matrix4& m) const;
    bool operator==(const Bounds&) const = default;
};

// Points p with dot(normal, p) + distance >= 0 are on the inner side.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;
    float SignedDistance(const Vector3& p) const { return glm::dot(normal, p) + distance; }
};

// A perspective view volume in world space.
class Frustum {
public:
    // Looking along rotation × forward from `position`; `fieldOfView` is the
    // vertical angle in degrees and `aspect` width over height.
    static Frustum Perspective(const Vector3& position, const Quaternion& rotation, float fieldOfView, float aspect,
                               float nearClip, float farClip);

    // Whether any part of `box` may lie inside. `farClip` replaces the far plane
    // distance (per-layer cull distances), when positive.
    bool Intersects(const Bounds& box, float farClip = 0) const;

    const Vector3& position() const { return position_; }
    const Vector3& forward() const { return forward_; }
    float farClip() const { return far_; }

private:
    // Left, right, bottom, top and near; the far plane is kept as a distance
    // along forward so that each layer can bring it closer.
    std::array<Plane, 5> sides_{};
    Vector3 position_{0};
    Vector3 forward_{0, 0, 1};
    float far_ = 0;
};

}  // namespace engine
