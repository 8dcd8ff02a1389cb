#include "engine/render/Bounds.h"

#include <cmath>

namespace engine {

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

void Bounds::Encapsulate(const Vector3& p) {
    *this = FromMinMax(glm::min(min(), p), glm::max(max(), p));
}

void Bounds::Encapsulate(const Bounds& b) {
    *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
}

Bounds Bounds::Transformed(const Matrix4& m) const {
    // The new half-size along each axis is the sum of the absolute projections
    // of the old half-size vectors (Arvo's method).
    const glm::mat3 linear(m);
    Bounds out;
    out.center = Vector3(m * Vector4(center, 1));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) out.extents[row] += std::abs(linear[col][row]) * extents[col];
    return out;
}

Frustum Frustum::Perspective(const Vector3& position, const Quaternion& rotation, float fieldOfView, float aspect,
                             float nearClip, float farClip) {
    Frustum f;
    f.position_ = position;
    f.forward_ = rotation * math::kForward;
    f.far_ = farClip;
    const Vector3 right = rotation * math::kRight;
    const Vector3 up = rotation * math::kUp;
    const float halfV = 0.5f * fieldOfView * math::kDeg2Rad;
    const float halfH = std::atan(std::tan(halfV) * aspect);
    // Each side plane passes through the eye; its inward normal leans toward forward.
    auto side = [&](const Vector3& axis, float half, float sign) {
        const Vector3 normal = glm::normalize(f.forward_ * std::sin(half) + sign * axis * std::cos(half));
        return Plane{normal, -glm::dot(normal, position)};
    };
    f.sides_[0] = side(right, halfH, 1);   // left plane: inside lies to the right
    f.sides_[1] = side(right, halfH, -1);  // right plane
    f.sides_[2] = side(up, halfV, 1);      // bottom plane
    f.sides_[3] = side(up, halfV, -1);     // top plane
    f.sides_[4] = {f.forward_, -glm::dot(f.forward_, position) - nearClip};
    return f;
}

bool Frustum::Intersects(const Bounds& box, float farClip) const {
    for (const Plane& p : sides_) {
        // The box's corner furthest along the normal decides.
        const float reach = glm::dot(glm::abs(p.normal), box.extents);
        if (p.SignedDistance(box.center) + reach < 0) return false;
    }
    const float far = farClip > 0 ? farClip : far_;
    const float nearest = glm::dot(forward_, box.center - position_) - glm::dot(glm::abs(forward_), box.extents);
    return nearest <= far;
}

}  // namespace engine
