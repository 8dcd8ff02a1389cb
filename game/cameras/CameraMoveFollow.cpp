// The follow of CameraMoveBase, one physics step in mode 0.

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "game/cameras/CameraMath.h"
#include "game/cameras/CameraMoveBase.h"

using engine::Vector3;

namespace {
constexpr float kOffsetSnap = 0.1f;        // degrees; below this on every axis the offset is gone
constexpr float kOffsetReturnTime = 0.6f;  // seconds
constexpr float kOffsetReturnSpeed = 80;   // degrees per second
}  // namespace

// The order matters: the offset and elevation feed AimAtTarget, whose direction and aim point
// ProbeAndPlace then reads.
void CameraMoveBase::Follow(float dt) {
    ReturnViewOffset(dt);
    if (isFollowPitch)
        backwardUp =
            glm::normalize(Vector3(0, std::sin((target->eulerAngles().x + AngleDefault) * engine::math::kDeg2Rad), -1));
    AimAtTarget();
    ProbeAndPlace(dt);
}

void CameraMoveBase::ReturnViewOffset(float dt) {
    if (!isRetourAngleNormal || !isRotation) return;
    // Ends the damped approach outright once it is close. Clearing the velocity keeps leftover
    // motion out of the next offset.
    if (std::abs(rotateView.x) < kOffsetSnap && std::abs(rotateView.y) < kOffsetSnap &&
        std::abs(rotateView.z) < kOffsetSnap) {
        rotateView = Vector3(0);
        velocity = Vector3(0);
        isRotation = false;
        return;
    }
    rotateView = cameras::SmoothDamp(rotateView, Vector3(0), velocity, kOffsetReturnTime, dt, kOffsetReturnSpeed);
}

void CameraMoveBase::AimAtTarget() {
    // The yaw offset is added to the damped heading, not to the target's own, so an offset view
    // swings after the target too.
    currentRotation = engine::math::Euler(rotateView.x, currentRotationAngle + rotateView.y, rotateView.z);
    direction = currentRotation * backwardUp;
    targetPosition = target->position() + engine::math::kUp * UpDefault + target->right() * RightDefault;
}

// Scenery pulls the camera in at once; it backs out at `dezoom` per second.
void CameraMoveBase::ProbeAndPlace(float dt) {
    distanceFromheli = distance;
    normalCam =
        Vector3(targetPosition.x + direction.x * distance, currentHeight, targetPosition.z + direction.z * distance);
    newDirection = engine::math::Normalized(normalCam - targetPosition);
    hit.reset();
    // Without a direction there is nothing to cast along, and the step goes on as if the way were
    // clear.
    if (newDirection != Vector3(0))
        hit = engine::PhysicsWorld::Of(world()).SphereCast(targetPosition, radiusCam, newDirection, distanceFromheli,
                                                           static_cast<engine::LayerMask>(layerMask));
    const float backOut = dezoom * dt;
    Vector3 place;
    if (hit) {
        // With dezoom 2.5 and a step of 0.02 s, `backOut` is 0.05: from 4, a hit at 3 gives 3 at
        // once, while a hit at 6 gives 4.05.
        currentDistance = hit->distance > currentDistance + backOut ? currentDistance + backOut : hit->distance;
        place = targetPosition + newDirection * currentDistance;
    } else if (currentDistance >= distanceFromheli) {
        // Fully backed out, the camera takes the point itself. Its height is damped separately, so
        // it need not lie exactly `distance` from the aim point.
        place = normalCam;
    } else {
        currentDistance = std::min(currentDistance + backOut, distanceFromheli);
        place = targetPosition + newDirection * currentDistance;
    }
    transform().SetPosition(place);
    transform().LookAt(targetPosition);
}

void CameraMoveBase::UpdateHeading() {
    AimAtTarget();
    // The undamped point; its height is the goal for `currentHeight` below.
    normalCam = targetPosition + direction * distance;
    if (DynamicCam) {
        // The damping is a share per physics step, not scaled by the step length: at 0.13, a gap
        // of 90 degrees shrinks to 78.3 in one step.
        currentRotationAngle = engine::math::LerpAngle(currentRotationAngle, TargetYaw(), rotationDamping);
        currentHeight = engine::math::Lerp(currentHeight, normalCam.y, heightDamping);
    } else {
        currentRotationAngle = TargetYaw();
        currentHeight = normalCam.y;
    }
}
