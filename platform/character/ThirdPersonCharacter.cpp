/*
 * Drives a rigid body as a walking character. Each physics step gathers input, probes the ground,
 * forms a wanted velocity, and climbs a kerb or slides along a wall. It then limits the change of
 * speed, turns the body, applies any jump and hands the velocity to the physics. The grounded flag
 * from the probe governs stepping, acceleration and jumping, so the probe must run before them.
 */
#include "platform/character/ThirdPersonCharacter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace character {

PATROL_REFLECT(ThirdPersonCharacter) {
    type.field("cameraTransform", &ThirdPersonCharacter::cameraTransform);
    type.field("walkSpeed", &ThirdPersonCharacter::walkSpeed);
    type.field("runSpeed", &ThirdPersonCharacter::runSpeed);
    type.field("jumpSpeed", &ThirdPersonCharacter::jumpSpeed);
    type.field("stepOffset", &ThirdPersonCharacter::stepOffset);
    type.field("readPlayerInput", &ThirdPersonCharacter::readPlayerInput);
    type.field("runInput", &ThirdPersonCharacter::runInput);
    type.readonly("isGrounded", &ThirdPersonCharacter::isGrounded);
    type.method("Jump", &ThirdPersonCharacter::Jump);
}

namespace {
using engine::Vector3;
// A margin in metres: it lifts the step rays off the floor, and multiples of it set the ground
// tolerance and the wall look-ahead.
constexpr float kSkin = 0.05f;

Vector3 Flat(Vector3 v) {
    v.y = 0;
    return v;
}
}  // namespace

void ThirdPersonCharacter::Awake() {
    body_ = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    capsule_ = engine::Ref<engine::CapsuleCollider>(GetComponent<engine::CapsuleCollider>());
    if (!body_ || !capsule_) {
        engine::Debug::LogError("ThirdPersonCharacter on '" + name() + "' needs a Rigidbody and a CapsuleCollider");
        return;
    }
    // Contacts must not tip the capsule; the heading is turned through the transform instead.
    body_->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // Takes the character's own layer out of the mask, so the probes below do not hit its own
    // capsule.
    if (gameObject().layer() != 0) groundMask &= ~engine::LayerBit(gameObject().layer());
}

void ThirdPersonCharacter::OnDisable() {
    moveInput = engine::Vector2{0};
    jumpRequested_ = false;
    forwardAmount_ = 0;
    // Without this the body would keep its last walking speed, as no step runs to brake it. The
    // vertical part stays so that a fall continues.
    if (body_ && !body_->isKinematic()) body_->SetVelocity(Vector3{0, body_->velocity().y, 0});
}

Vector3 ThirdPersonCharacter::velocity() const {
    return body_ ? body_->velocity() : Vector3{0};
}

// Casts a slightly slimmer sphere down from the capsule's centre. With radius 0.3 and height 1.8,
// flat ground underfoot is met at 0.9 - 0.27 = 0.63, and up to 0.73 still counts as grounded. The
// normal limit of 0.6 accepts slopes up to about 53 degrees.
void ThirdPersonCharacter::ProbeGround() {
    const float halfHeight = std::max(capsule_->height() * 0.5f, capsule_->radius());
    const Vector3 centre = transform().TransformPoint(capsule_->center());
    const auto hit = engine::PhysicsWorld::Of(world()).SphereCast(centre, capsule_->radius() * 0.9f, Vector3{0, -1, 0},
                                                                  halfHeight, groundMask);
    grounded_ = hit && hit->distance <= halfHeight - capsule_->radius() * 0.9f + kSkin * 2 && hit->normal.y > 0.6f;
}

Vector3 ThirdPersonCharacter::WantedVelocity() const {
    engine::Vector2 input = moveInput;
    // Only input longer than 1 is shortened, so a diagonal is no faster than straight ahead while
    // a half-pushed stick still walks slowly.
    if (glm::length(input) > 1) input = glm::normalize(input);
    Vector3 forward = cameraTransform ? Flat(cameraTransform->forward()) : engine::math::kForward;
    // A camera looking straight down has no horizontal forward, so world forward stands in.
    forward = glm::length(forward) > 1e-3f ? glm::normalize(forward) : engine::math::kForward;
    const Vector3 right = glm::cross(engine::math::kUp, forward);
    return (right * input.x + forward * input.y) * (runInput ? runSpeed : walkSpeed);
}

// Expects a horizontal unit direction, since hit distances are used as lengths along it. On
// success it moves the transform itself and leaves the velocity alone.
bool ThirdPersonCharacter::TryStepUp(const Vector3& direction) {
    // A low ray blocked and a ray at step height clear means a kerb: find its
    // top just beyond the blocked point and lift the capsule onto it.
    auto& physics = engine::PhysicsWorld::Of(world());
    const float radius = capsule_->radius();
    const float halfHeight = std::max(capsule_->height() * 0.5f, radius);
    const Vector3 feet = transform().TransformPoint(capsule_->center()) - Vector3{0, halfHeight, 0};
    const float reach = radius + 0.25f;
    const auto low = physics.Raycast(feet + Vector3{0, kSkin, 0}, direction, reach, groundMask);
    // A surface facing this far up is a walkable slope, not a kerb.
    if (!low || low->normal.y > 0.6f) return false;
    // Reaches 0.1 further than the low ray, so it also covers the spot from which the downward ray
    // starts.
    if (physics.Raycast(feet + Vector3{0, stepOffset + kSkin, 0}, direction, reach + 0.1f, groundMask)) return false;
    const Vector3 above = feet + direction * (low->distance + 0.1f) + Vector3{0, stepOffset + kSkin, 0};
    const auto top = physics.Raycast(above, Vector3{0, -1, 0}, stepOffset + kSkin, groundMask);
    if (!top || top->normal.y < 0.7f) return false;
    const float rise = top->point.y - feet.y;
    if (rise <= 0.01f || rise > stepOffset + 0.01f) return false;
    // The extra 0.02 clears the edge and the 0.05 carries him over it: a 0.15 kerb lifts him 0.17.
    transform().SetPosition(transform().position() + Vector3{0, rise + 0.02f, 0} + direction * 0.05f);
    return true;
}

// The wanted velocity must not be zero, because it is normalized; the caller checks this.
Vector3 ThirdPersonCharacter::AlongWalls(const Vector3& wanted) const {
    // Pushing into a wall only presses the capsule against it (and friction
    // holds it back): keep just the part of the motion along the wall.
    const Vector3 centre = transform().TransformPoint(capsule_->center());
    const Vector3 direction = glm::normalize(wanted);
    const auto hit = engine::PhysicsWorld::Of(world()).SphereCast(centre, capsule_->radius() * 0.95f, direction,
                                                                  kSkin * 4, groundMask);
    if (!hit || hit->normal.y > 0.6f) return wanted;
    const Vector3 normal = glm::normalize(Flat(hit->normal));
    const float into = glm::dot(wanted, normal);
    // Negative means heading into the wall. Wanted (3, 0, 4) against normal (-1, 0, 0) gives -3
    // and leaves (0, 0, 4), so the speed drops rather than being redirected.
    return into < 0 ? wanted - normal * into : wanted;
}

void ThirdPersonCharacter::FixedUpdate() {
    if (!body_ || !capsule_ || body_->isKinematic()) return;
    const float dt = world().time().fixedDeltaTime;
    // With player input off, moveInput and runInput keep what other code last set.
    if (readPlayerInput) {
        moveInput = engine::Vector2{engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical")};
        runInput = engine::Input::GetKey(engine::KeyCode::LeftShift);
        if (engine::Input::GetKey(engine::KeyCode::Space)) jumpRequested_ = true;
    }
    ProbeGround();
    jumpCooldown_ = std::max(0.0f, jumpCooldown_ - dt);

    Vector3 wanted = WantedVelocity();
    // Stepping is tried first, because AlongWalls would treat the kerb as a wall and cancel the
    // motion onto it.
    if (glm::length(wanted) > 0.1f && grounded_ && !TryStepUp(glm::normalize(wanted))) wanted = AlongWalls(wanted);
    Vector3 current = body_->velocity();
    const Vector3 planar = Flat(current);
    const float rate = acceleration * (grounded_ ? 1.0f : airControl) * dt;
    Vector3 change = wanted - planar;
    // Limits the change as a vector, so turning and braking take time just as speeding up does.
    if (glm::length(change) > rate) change = glm::normalize(change) * rate;
    Vector3 next = planar + change;
    // Vertical speed is passed through, leaving falling to the physics.
    next.y = current.y;

    if (glm::length(wanted) > 0.1f) {
        const Vector3 direction = glm::normalize(wanted);
        const float targetYaw = glm::degrees(std::atan2(direction.x, direction.z));
        const float yaw = engine::math::EulerAngles(transform().rotation()).y;
        // Wraps the turn to the shorter way round: from 350 to 10 gives 200 - 180 = 20 degrees,
        // not -340.
        const float delta = std::fmod(targetYaw - yaw + 540.0f, 360.0f) - 180.0f;
        const float step = std::clamp(delta, -turnSpeed * dt, turnSpeed * dt);
        transform().SetRotation(engine::math::Euler(Vector3{0, yaw + step, 0}));
    }
    if (jumpRequested_ && grounded_ && jumpCooldown_ <= 0) {
        next.y = jumpSpeed;
        // The probe still reports ground just after take-off, so the pause stops a held key from
        // jumping again at once.
        jumpCooldown_ = 0.3f;
        grounded_ = false;
    }
    // Dropped even when no jump happened, so a request made in the air is not saved for landing.
    jumpRequested_ = false;
    // Standing still on a slope: do not slide down it.
    if (grounded_ && glm::length(wanted) < 0.1f && next.y < 0 && next.y > -2.0f) next.y = 0;
    body_->SetVelocity(next);
    forwardAmount_ = std::clamp(glm::length(Flat(next)) / runSpeed, 0.0f, 1.0f);
}

}  // namespace character
