/*
 * Watches the object's height on every physics step and, below the limit, moves it to the reset
 * pose. Respawn can also be called directly and takes the same path, including the count and the
 * callback.
 */
#include "platform/character/CharacterRecovery.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace character {

PATROL_REFLECT(CharacterRecovery) {
    type.field("fallHeight", &CharacterRecovery::fallHeight);
    type.field("resetPosition", &CharacterRecovery::resetPosition);
    type.field("resetRotation", &CharacterRecovery::resetRotation);
    type.readonly("recoveries", &CharacterRecovery::recoveries);
    type.method("SetResetPose", &CharacterRecovery::SetResetPose);
    type.method("Respawn", &CharacterRecovery::Respawn);
}

void CharacterRecovery::Awake() {
    body_ = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    if (!body_) engine::Debug::LogError("CharacterRecovery on '" + name() + "' needs a Rigidbody");
    // A pose given through SetResetPose before Awake is kept; otherwise the starting pose is
    // taken.
    if (!poseSet_) {
        resetPosition = transform().position();
        resetRotation = transform().rotation();
    }
}

void CharacterRecovery::SetResetPose(const engine::Vector3& position, const engine::Quaternion& rotation) {
    resetPosition = position;
    resetRotation = rotation;
    poseSet_ = true;
}

void CharacterRecovery::Respawn() {
    const engine::Vector3 heading = resetRotation * engine::math::kForward;
    // Only the heading survives, so a tilted reset rotation still stands him upright. A heading
    // straight up or down has no yaw to take and gives 0.
    const float yaw =
        std::abs(heading.x) + std::abs(heading.z) > 1e-4f ? glm::degrees(std::atan2(heading.x, heading.z)) : 0.0f;
    transform().SetPositionAndRotation(resetPosition, engine::math::Euler(engine::Vector3{0, yaw, 0}));
    if (body_ && !body_->isKinematic()) {
        body_->SetVelocity(engine::Vector3{0});
        body_->SetAngularVelocity(engine::Vector3{0});
    }
    // Counted before the callback, so a handler already sees the new total.
    ++recoveries_;
    if (onRecovered) onRecovered(*this);
}

void CharacterRecovery::FixedUpdate() {
    if (transform().position().y >= fallHeight) return;
    engine::Debug::Log("CharacterRecovery: '" + name() + "' fell off the map and is put back");
    Respawn();
}

}  // namespace character
