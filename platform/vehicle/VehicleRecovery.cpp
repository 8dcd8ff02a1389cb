/*
 * Watches a car and puts it back through its controller. The physics step checks for a fall first
 * and then times how long the car lies flipped, both ending in Respawn; the frame update handles
 * the reset key, which ends in ResetUpright. Without a controller, every path returns early.
 */
#include "platform/vehicle/VehicleRecovery.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "platform/vehicle/VehicleController.h"

namespace vehicle {

PATROL_REFLECT(VehicleRecovery) {
    type.field("fallHeight", &VehicleRecovery::fallHeight);
    type.field("flipSeconds", &VehicleRecovery::flipSeconds);
    type.field("readResetKey", &VehicleRecovery::readResetKey);
    type.field("resetPosition", &VehicleRecovery::resetPosition);
    type.field("resetRotation", &VehicleRecovery::resetRotation);
    type.readonly("flippedTime", &VehicleRecovery::flippedTime);
    type.readonly("recoveries", &VehicleRecovery::recoveries);
    type.method("SetResetPose", &VehicleRecovery::SetResetPose);
    type.method("Respawn", &VehicleRecovery::Respawn);
    type.method("ResetUpright", &VehicleRecovery::ResetUpright);
}

namespace {
// Keeps only the yaw of a rotation, dropping pitch and roll. A heading along +x gives atan2(1, 0),
// a yaw of 90 degrees. A car pointing straight up or down has almost no horizontal heading, so yaw
// falls back to 0.
engine::Quaternion Upright(const engine::Quaternion& rotation) {
    const engine::Vector3 heading = rotation * engine::math::kForward;
    const float yaw =
        std::abs(heading.x) + std::abs(heading.z) > 1e-4f ? glm::degrees(std::atan2(heading.x, heading.z)) : 0.0f;
    return engine::math::Euler(engine::Vector3{0, yaw, 0});
}
}  // namespace

void VehicleRecovery::Awake() {
    controller_ = engine::Ref<VehicleController>(GetComponent<VehicleController>());
    if (!controller_) engine::Debug::LogError("VehicleRecovery on '" + name() + "' needs a VehicleController");
    // Where it was built, unless the game has set a pose already.
    if (!poseSet_) {
        resetPosition = transform().position();
        resetRotation = transform().rotation();
    }
}

void VehicleRecovery::SetResetPose(const engine::Vector3& position, const engine::Quaternion& rotation) {
    resetPosition = position;
    resetRotation = rotation;
    // Stops a later Awake from overwriting this pose with the starting one.
    poseSet_ = true;
}

void VehicleRecovery::Respawn() {
    if (!controller_) return;
    controller_->ResetCar(resetPosition, Upright(resetRotation));
    flippedTime_ = 0;
    ++recoveries_;
    // Called last, so the handler sees the new count and a cleared flip timer.
    if (onRecovered) onRecovered(*this, true);
}

void VehicleRecovery::ResetUpright() {
    if (!controller_) return;
    controller_->ResetCar();
    flippedTime_ = 0;
    ++recoveries_;
    if (onRecovered) onRecovered(*this, false);
}

void VehicleRecovery::Update() {
    if (!readResetKey || !controller_ || controller_->externalController || !controller_->canControl) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::R)) ResetUpright();
}

void VehicleRecovery::FixedUpdate() {
    if (!controller_) return;
    if (transform().position().y < fallHeight) {
        engine::Debug::Log("VehicleRecovery: '" + name() + "' fell off the map and is put back");
        Respawn();
        return;
    }
    // An up height of 0.3 is a tilt of about 73 degrees. One step above the threshold restarts the
    // count, so the car must stay flipped without a break.
    if (transform().up().y < flippedUpY)
        flippedTime_ += world().time().fixedDeltaTime;
    else
        flippedTime_ = 0;
    if (flippedTime_ >= flipSeconds) {
        engine::Debug::Log("VehicleRecovery: '" + name() + "' lay flipped and is put back");
        Respawn();
    }
}

}  // namespace vehicle
