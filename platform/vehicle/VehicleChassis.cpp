/*
 * Leans the chassis model according to how the car's velocity changes. Each physics step derives
 * an acceleration from two successive velocities, splits it along the car's own axes, and eases
 * the lean towards a clamped target. The lean is applied on top of the local rotation found at
 * wake-up, and disabling the component restores that rotation.
 */
#include "platform/vehicle/VehicleChassis.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace vehicle {

PATROL_REFLECT(VehicleChassis) {
    type.field("pitchPerAcceleration", &VehicleChassis::pitchPerAcceleration);
    type.field("rollPerAcceleration", &VehicleChassis::rollPerAcceleration);
    type.field("maxLean", &VehicleChassis::maxLean);
}

void VehicleChassis::Awake() {
    body_ = engine::Ref<engine::Rigidbody>(GetComponentInParent<engine::Rigidbody>());
    rest_ = transform().localRotation();
}

void VehicleChassis::OnDisable() {
    lean_ = engine::Vector2{0};
    transform().SetLocalRotation(rest_);
}

void VehicleChassis::FixedUpdate() {
    if (!body_) return;
    const float dt = world().time().fixedDeltaTime;
    const engine::Vector3 velocity = body_->velocity();
    const engine::Vector3 acceleration = (velocity - lastVelocity_) / dt;
    lastVelocity_ = velocity;
    const engine::Transform& car = body_->transform();
    const float along = glm::dot(acceleration, car.forward());
    const float across = glm::dot(acceleration, car.right());
    // Nose rises when speeding up, the body leans out of a turn.
    const engine::Vector2 target{std::clamp(-along * pitchPerAcceleration, -maxLean, maxLean),
                                 std::clamp(across * rollPerAcceleration, -maxLean, maxLean)};
    lean_ += (target - lean_) * std::min(1.0f, smoothing * dt);
    transform().SetLocalRotation(rest_ * engine::math::Euler(engine::Vector3{lean_.x, 0, lean_.y}));
}

}  // namespace vehicle
