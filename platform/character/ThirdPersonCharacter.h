#pragma once
// The walking player: a dynamic capsule with frozen rotation, moved by
// setting its horizontal velocity towards the wanted one. It walks and runs
// relative to the camera's heading, jumps, steps up kerbs of up to
// stepOffset, and slides along walls (the contact solver keeps it out of them
// and only the blocked part of the motion is lost). The model (this object)
// turns to face the direction of travel.
//
// Input each physics step: `moveInput` (x right, y forward, from the axes
// "Horizontal"/"Vertical", which the on-screen joystick feeds), `runInput`
// (LeftShift) and a jump request (Space or Jump(), consumed once).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class CapsuleCollider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace character {

inline constexpr int kCharacterLayer = 9;

class ThirdPersonCharacter final : public engine::Behaviour {
    PATROL_OBJECT(ThirdPersonCharacter, engine::Behaviour);

    float walkSpeed = 2.2f;  // m/s
    float runSpeed = 5.5f;
    float acceleration = 20;                         // m/s^2 on the ground
    float airControl = 0.2f;                         // share of acceleration in the air
    float jumpSpeed = 5;                             // m/s upwards
    float stepOffset = 0.35f;                        // highest kerb climbed without a jump
    float turnSpeed = 540;                           // degrees per second
    bool readPlayerInput = true;                     // axes and keys; off when a game script sets the inputs
    engine::Ref<engine::Transform> cameraTransform;  // movement is relative to its heading
    engine::LayerMask groundMask = engine::kAllLayers;

    engine::Vector2 moveInput{0};
    bool runInput = false;

    void Jump() { jumpRequested_ = true; }
    bool isGrounded() const { return grounded_; }
    float forwardAmount() const { return forwardAmount_; }  // 0 idle .. 1 running, for animation
    engine::Vector3 velocity() const;

    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void ProbeGround();
    bool TryStepUp(const engine::Vector3& direction);
    engine::Vector3 WantedVelocity() const;
    engine::Vector3 AlongWalls(const engine::Vector3& wanted) const;

    engine::Ref<engine::Rigidbody> body_;
    engine::Ref<engine::CapsuleCollider> capsule_;
    bool grounded_ = false;
    bool jumpRequested_ = false;
    float jumpCooldown_ = 0;
    float forwardAmount_ = 0;
};

}  // namespace character
