/*
 * Checks and stores a sphere's radius and describes the sphere as ColliderGeometry. The reflected
 * property goes through SetRadius too, which stores a valid radius before it calls
 * GeometryChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/physics/PhysicsText.h"

namespace engine {

PATROL_REFLECT(SphereCollider) {
    type.property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
    // A refused value leaves the old radius in place.
    if (!std::isfinite(radius) || radius < 0) {
        physics_detail::LogComponentError(
            *this, "radius must be finite and not negative, got " + physics_detail::ToText(radius));
        return;
    }
    radius_ = radius;
    GeometryChanged();
}

ColliderGeometry SphereCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Sphere;
    g.center = center();
    g.radius = radius_;
    return g;
}

}  // namespace engine
