/*
 * Checks and stores the size of a box collider and describes the box to the physics code, calling
 * GeometryChanged after each accepted change.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsText.h"

namespace engine {

PATROL_REFLECT(BoxCollider) {
    type.property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(const Vector3& size) {
    if (!physics_detail::IsFinite(size) || size.x < 0 || size.y < 0 || size.z < 0) {
        physics_detail::LogComponentError(*this,
                                          "size must be finite and not negative, got " + physics_detail::ToText(size));
        return;
    }
    // A rejected size has returned above, so the old one stays in force; zero is accepted.
    size_ = size;
    GeometryChanged();
}

ColliderGeometry BoxCollider::geometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Box;
    g.center = center();
    g.size = size_;
    return g;
}

}  // namespace engine
