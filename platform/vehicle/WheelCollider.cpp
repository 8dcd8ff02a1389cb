/*
 * Holds a car up on a ray instead of a rolling shape, and derives the tyre forces from what the
 * ray hits. Each Simulate call goes from ray to spring load to friction limit to tyre force, so
 * the load must be known before any grip is. The contact, steering angle and rpm it leaves behind
 * are what UpdateVisual draws, and the previous compression is carried over to the next step for
 * damping.
 */
#include "platform/vehicle/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace vehicle {

PATROL_REFLECT(WheelCollider) {
    type.field("radius", &WheelCollider::radius);
    type.field("suspensionDistance", &WheelCollider::suspensionDistance);
    type.field("spring", &WheelCollider::spring);
    type.field("damper", &WheelCollider::damper);
    type.field("friction", &WheelCollider::friction);
    type.field("peakSlipAngle", &WheelCollider::peakSlipAngle);
    type.readonly("isGrounded", &WheelCollider::isGrounded);
    type.readonly("rpm", &WheelCollider::rpm);
}

namespace {
using engine::Vector3;

// Below this rolling speed the slip angle is noise, so it is measured against it.
constexpr float kSlipReferenceSpeed = 2.0f;

Vector3 ClampLength(const Vector3& v, float maxLength) {
    const float len = glm::length(v);
    return len > maxLength && len > 0 ? v * (maxLength / len) : v;
}
}  // namespace

// Clearing the compression too makes the next landing damp from full extension instead of from a
// stale value.
void WheelCollider::Lift() {
    contact_ = WheelContact{};
    lastCompression_ = 0;
}

// Without this a wheel switched off on the ground would go on reporting its last contact and load.
void WheelCollider::OnDisable() {
    Lift();
}

void WheelCollider::Simulate(engine::Rigidbody& body, const WheelCommand& command, float massShare, float dt) {
    // Stored before the ray so that a wheel in the air still turns visibly with the steering.
    steerAngle_ = command.steerAngle;
    engine::Transform& mount = transform();
    const engine::Quaternion carRotation = body.transform().rotation();
    const Vector3 up = carRotation * engine::math::kUp;
    const Vector3 origin = mount.position();
    const float reach = suspensionDistance + radius;
    // The ray starts a wheel radius above the mount: a car resting on its body
    // (wheels off, then on again) has its mounts at or below the road surface.
    const float lift = radius;

    const auto hit = engine::PhysicsWorld::Of(world()).Raycast(origin + up * lift, -up, reach + lift, groundMask);
    if (!hit) {
        Lift();
        const float target = command.driveForce > 0 ? 900.0f : 0.0f;
        // Closes a share of the gap each step: 4% at dt 0.02. The cap at 1 stops a step longer
        // than half a second from overshooting.
        drivenSpin_ += (target - drivenSpin_) * std::min(1.0f, dt * 2);
        rpm_ = drivenSpin_;
        return;
    }
    drivenSpin_ = 0;

    // The added lift cancels out of the result. With the default sizes the ray is 0.9 long, so a
    // hit at 0.8 means 0.1 of travel used, and 0.7 or less means fully compressed.
    const float compression = std::clamp(reach + lift - hit->distance, 0.0f, suspensionDistance);
    const float compressionSpeed = (compression - lastCompression_) / dt;
    lastCompression_ = compression;
    // A spring only pushes. At 0.1 compression, extending at 1 m/s, the sum is 3500 - 4500 = -1000
    // N, which would pull the car down without the floor at zero.
    const float springForce = std::max(0.0f, spring * compression + damper * compressionSpeed);

    contact_.grounded = true;
    contact_.point = hit->point;
    contact_.normal = hit->normal;
    contact_.compression = compression;
    contact_.load = springForce;
    body.AddForceAtPosition(up * springForce, origin, engine::ForceMode::Force);

    // Tyre axes on the ground plane.
    const engine::Quaternion steer = glm::angleAxis(glm::radians(command.steerAngle), engine::math::kUp);
    Vector3 forward = carRotation * (steer * engine::math::kForward);
    forward = glm::normalize(forward - hit->normal * glm::dot(forward, hit->normal));
    const Vector3 side = glm::normalize(glm::cross(hit->normal, forward));

    const Vector3 contactVelocity = body.GetPointVelocity(hit->point);
    const float vForward = glm::dot(contactVelocity, forward);
    const float vSide = glm::dot(contactVelocity, side);
    contact_.forwardSlip = vForward;
    // With 0.5 m/s sideways and 0.1 forward this gives 0.25, not 5, so a nearly stopped car
    // doesn't read as sliding hard.
    contact_.sidewaysSlip = vSide / std::max(std::abs(vForward), kSlipReferenceSpeed);
    // 7 m/s on a 0.35 m wheel is 20 rad/s, about 191 rpm.
    rpm_ = vForward / radius * 60.0f / (2.0f * glm::pi<float>());

    const float maxFriction = friction * command.gripScale * springForce;
    // Forces that would stop the contact within this step bound every tyre
    // force, so the tyre never over-corrects into jitter.
    const float stopSide = massShare * std::abs(vSide) / dt;
    const float stopForward = massShare * std::abs(vForward) / dt;

    Vector3 force{0};
    if (command.holdStill) {
        const Vector3 gravity = engine::PhysicsWorld::Of(world()).gravity();
        Vector3 tangentGravity = gravity - hit->normal * glm::dot(gravity, hit->normal);
        const Vector3 tangentVelocity = forward * vForward + side * vSide;
        // Cancels the whole tangential velocity within this step plus the pull of the slope. The
        // clamp below still applies, so a slope too steep for the friction lets the car slide.
        force = -(tangentVelocity / dt + tangentGravity) * massShare;
    } else {
        // Grip grows linearly up to the peak slip and stays flat beyond it: at half of
        // peakSlipAngle half the friction is available.
        const float slipRatio = std::min(1.0f, std::abs(contact_.sidewaysSlip) / peakSlipAngle);
        const float sideForce = std::min(stopSide, maxFriction * slipRatio);
        force -= side * std::copysign(sideForce, vSide);
        force += forward * command.driveForce;
        if (command.brakeForce > 0)
            force -= forward * std::copysign(std::min(command.brakeForce, stopForward), vForward);
    }
    // Side, drive and brake forces share one friction budget. With a limit of 3850 N, 3000
    // sideways and 4000 forward make 5000 and are both scaled by 0.77, so hard throttle costs
    // cornering grip.
    force = ClampLength(force, maxFriction);

    // Pushing at the height of the centre of mass keeps the body from rolling
    // over on the tyre forces while the springs still carry the lean.
    const Vector3 com = body.worldCenterOfMass();
    // Only 70% of that height is used: with the centre of mass 0.5 m above the contact, the force
    // acts 0.35 m up.
    const Vector3 at = hit->point + up * (glm::dot(com - hit->point, up) * 0.7f);
    body.AddForceAtPosition(force, at, engine::ForceMode::Force);
}

void WheelCollider::UpdateVisual(float dt) {
    if (transform().childCount() == 0) return;
    engine::Transform& model = *transform().GetChild(0);
    // One rpm is 6 degrees per second. Wrapping at 360 keeps the angle small enough for float
    // precision.
    spinDegrees_ = std::fmod(spinDegrees_ + rpm_ * 6.0f * dt, 360.0f);
    const float drop = contact_.grounded ? suspensionDistance - contact_.compression : suspensionDistance;
    model.SetLocalPosition(Vector3{0, -drop, 0});
    model.SetLocalRotation(glm::angleAxis(glm::radians(steerAngle_), engine::math::kUp) *
                           glm::angleAxis(glm::radians(spinDegrees_), engine::math::kRight));
}

}  // namespace vehicle
