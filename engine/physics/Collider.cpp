/*
 * Connects a collider to the physics scene: enabling registers it, disabling removes it, and
 * property changes are reported in between. Once registered, it reaches the scene through record_,
 * which is null at other times, so setters then only store their value.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsText.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PATROL_REFLECT(Collider) {
    type.property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
    type.property("center", &Collider::center, &Collider::SetCenter);
}

void Collider::SetIsTrigger(bool trigger) {
    // An unchanged value stops here, so it causes no rebuild.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    GeometryChanged();
}

void Collider::SetCenter(const Vector3& center) {
    if (!physics_detail::IsFinite(center)) {
        physics_detail::LogComponentError(*this, "center must be finite, got " + physics_detail::ToText(center));
        return;
    }
    center_ = center;
    GeometryChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // Null without a record, and also when the record has no owning body, as for a static
    // collider.
    return record_ && record_->owner ? record_->owner->component : nullptr;
}

int Collider::layer() const {
    return gameObject().layer();
}

void Collider::OnEnable() {
    PhysicsWorld::Of(world()).scene().AddCollider(*this);
}

void Collider::OnDisable() {
    if (record_) record_->scene->RemoveCollider(*this);
}

void Collider::GeometryChanged() {
    if (record_) record_->scene->ColliderChanged(*this);
}

}  // namespace engine
