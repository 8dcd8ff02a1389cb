/*
 * Holds the radius, end-to-end height and axis of a capsule collider. Each setter refuses a bad
 * value with a logged error and keeps the old one, or else stores the new one and calls
 * GeometryChanged so that the simulated shape can follow. The geometry handed on is unscaled.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/physics/PhysicsText.h"

namespace engine {

PATROL_REFLECT(CapsuleCollider) {
    type.property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius);
    type.property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight);
    type.property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

void CapsuleCollider::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0) {
        physics_detail::LogComponentError(
            *this, "radius must be finite and not negative, got " + physics_detail::ToText(radius));
        return;
    }
    radius_ = radius;
    GeometryChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!std::isfinite(height) || height < 0) {
        physics_detail::LogComponentError(
            *this, "height must be finite and not negative, got " + physics_detail::ToText(height));
        return;
    }
    // The height is not compared with the radius, so the two can be set in either order; a height
    // of 0.5 with radius 0.5 describes a sphere.
    height_ = height;
    GeometryChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        physics_detail::LogComponentError(*this,
                                          "direction must be 0 (X), 1 (Y) or 2 (Z), got " + std::to_string(axis));
        return;
    }
    direction_ = axis;
    GeometryChanged();
}

ColliderGeometry CapsuleCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Capsule;
    g.center = center();
    g.radius = radius_;
    g.height = height_;
    g.direction = direction_;
    return g;
}

}  // namespace engine
