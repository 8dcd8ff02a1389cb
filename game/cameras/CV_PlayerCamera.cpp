/*
 * Orbits a target by keeping raw look angles and easing the displayed ones towards them. Each
 * LateUpdate runs three steps in a fixed order: ReadLook turns input into angles and sway, Smooth
 * derives the distance and rotation from them, and Place casts for walls and sets the pose. The
 * steps pass their results through the fields, and each smoothed value has its own velocity field
 * that must survive between frames and must not be shared.
 */
#include "game/cameras/CV_PlayerCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/cameras/CameraMath.h"

PATROL_REFLECT(CV_PlayerCamera) {
    type.field("target", &CV_PlayerCamera::target);
    type.field("lineOfSightMask", &CV_PlayerCamera::lineOfSightMask);
    type.field("smoothTime", &CV_PlayerCamera::smoothTime);
    type.field("smoothRotate", &CV_PlayerCamera::smoothRotate);
    type.field("xSpeed", &CV_PlayerCamera::xSpeed);
    type.field("ySpeed", &CV_PlayerCamera::ySpeed);
    type.field("yMinLimit", &CV_PlayerCamera::yMinLimit);
    type.field("yMaxLimit", &CV_PlayerCamera::yMaxLimit);
    type.field("cameraDistance", &CV_PlayerCamera::cameraDistance);
    type.field("targetOffset", &CV_PlayerCamera::targetOffset);
    type.field("visibleMouseCursor", &CV_PlayerCamera::visibleMouseCursor);
    type.field("distance", &CV_PlayerCamera::distance);
    type.field("x", &CV_PlayerCamera::x);
    type.field("y", &CV_PlayerCamera::y);
    type.field("xSmooth", &CV_PlayerCamera::xSmooth);
    type.field("ySmooth", &CV_PlayerCamera::ySmooth);
    type.field("zSmooth", &CV_PlayerCamera::zSmooth);
    type.field("xSmooth2", &CV_PlayerCamera::xSmooth2);
    type.field("ySmooth2", &CV_PlayerCamera::ySmooth2);
    type.field("xVelocity", &CV_PlayerCamera::xVelocity);
    type.field("yVelocity", &CV_PlayerCamera::yVelocity);
    type.field("zVelocity", &CV_PlayerCamera::zVelocity);
    type.field("xSmooth2Velocity", &CV_PlayerCamera::xSmooth2Velocity);
    type.field("ySmooth2Velocity", &CV_PlayerCamera::ySmooth2Velocity);
    type.field("distanceVelocity", &CV_PlayerCamera::distanceVelocity);
    type.field("posVelocity", &CV_PlayerCamera::posVelocity);
    type.field("targetPos", &CV_PlayerCamera::targetPos);
    type.field("rotation", &CV_PlayerCamera::rotation);
    type.staticMethod("ClampAngle", &CV_PlayerCamera::ClampAngle);
    type.method("AdjustLineOfSight", &CV_PlayerCamera::AdjustLineOfSight);
    type.method("CameraMotion", &CV_PlayerCamera::CameraMotion);
}

using engine::Vector3;

namespace {
constexpr float kLookScale = 0.02f;          // look units to degrees per frame, per unit of speed
// With this divisor the lateral sway reaches its 0.4 limit at a steady look input of 2, and the
// vertical sway its 0.2 limit at 1.
constexpr float kSwayInput = 5;              // look input over this is the sway speed
constexpr float kSwaySmoothTime = 0.1f;      // seconds
constexpr float kDistanceSmoothTime = 0.2f;  // seconds
constexpr float kCloserPerDegree = 1.0f / 30;
constexpr float kMaxLateralSway = 0.4f;
constexpr float kMaxVerticalSway = 0.2f;
constexpr float kLensAhead = 0.1f;  // camera-space forward offset
}  // namespace

float CV_PlayerCamera::ClampAngle(float angle, float min, float max) {
    return cameras::ClampAngle(angle, min, max);
}

float CV_PlayerCamera::CameraMotion(float /*speed*/, float /*angle*/) {
    return 0;
}

float CV_PlayerCamera::AdjustLineOfSight(Vector3 from, Vector3 along) {
    // An empty mask blocks nothing, so the cast is skipped.
    if (lineOfSightMask == 0) return distance;
    // The ray is no longer than the smoothed distance, so a hit can only shorten the reach. The
    // distance field itself is left alone, and the camera returns to it at once when the way
    // clears.
    const auto blocked = engine::PhysicsWorld::Of(world()).Raycast(from, along, distance,
                                                                   static_cast<engine::LayerMask>(lineOfSightMask));
    return blocked ? blocked->distance : distance;
}

void CV_PlayerCamera::Start() {
    const Vector3 euler = transform().eulerAngles();
    // Readouts lie in [0, 360); a camera tipped down 10 degrees is at -10, not 350.
    x = euler.y;
    // Left at 350, the pitch would be clamped to yMaxLimit on the first frame instead of staying
    // at -10.
    y = engine::math::DeltaAngle(0, euler.x);
    // From the pose it stands in, so the first frames do not swing round.
    xSmooth = x;
    ySmooth = y;
}

// Running after the updates lets the camera use the target's position for this frame.
void CV_PlayerCamera::LateUpdate() {
    if (!target || !TargetHasBody()) return;
    const float dt = world().time().deltaTime;
    ReadLook(dt);
    Smooth(dt);
    Place(dt);
}

// Checked each frame, so a body added later sets the camera going. The last reported target is
// remembered, which keeps the error to one line until a different body-less target is assigned.
bool CV_PlayerCamera::TargetHasBody() {
    if (target->GetComponent<engine::Rigidbody>()) return true;
    if (reportedTarget_ != target) {
        engine::Debug::LogError("CV_PlayerCamera on '" + name() + "': target '" + target->name() +
                                "' has no Rigidbody; the camera stays still");
        reportedTarget_ = target;
    }
    return false;
}

void CV_PlayerCamera::ReadLook(float dt) {
    const float lookX = engine::Input::GetAxis("Camera X");
    const float lookY = engine::Input::GetAxis("Camera Y");
    // At the default speed of 150, an input of 1 turns the view by 150 * 0.02 = 3 degrees. The yaw
    // is neither wrapped nor clamped, so the smoothing never meets a jump from 360 to 0.
    x += lookX * xSpeed * kLookScale;
    y -= lookY * ySpeed * kLookScale;
    xSmooth2 = cameras::SmoothDamp(xSmooth2, lookX / kSwayInput, xSmooth2Velocity, kSwaySmoothTime, dt);
    ySmooth2 = cameras::SmoothDamp(ySmooth2, lookY / kSwayInput, ySmooth2Velocity, kSwaySmoothTime, dt);
    // Clamped on the raw pitch before Smooth reads it, so pushing on past a limit stores no extra
    // angle to undo.
    y = ClampAngle(y, yMinLimit, yMaxLimit);
}

void CV_PlayerCamera::Smooth(float dt) {
    // Looking up (negative pitch) brings the camera closer; looking down does not push it away.
    const float wanted = cameraDistance + engine::math::Clamp(y * kCloserPerDegree, -100, 0);
    distance = cameras::SmoothDamp(distance, wanted, distanceVelocity, kDistanceSmoothTime, dt);
    xSmooth = cameras::SmoothDamp(xSmooth, x, xVelocity, smoothTime, dt);
    ySmooth = cameras::SmoothDamp(ySmooth, y, yVelocity, smoothTime, dt);
    // The target is zero, so any roll left in zSmooth fades out.
    zSmooth = cameras::SmoothDamp(zSmooth, 0, zVelocity, smoothTime, dt);
    rotation = engine::math::Euler(ySmooth, xSmooth, zSmooth);
}

void CV_PlayerCamera::Place(float dt) {
    engine::Transform& self = transform();
    // The right axis as it stood before this frame's turn.
    const Vector3 lateral = self.right() * engine::math::Clamp(xSmooth2, -kMaxLateralSway, kMaxLateralSway);
    // The height offset joins the smoothed pivot, while targetOffset.x is applied in the camera's
    // own axes when the position is set.
    const Vector3 sway =
        lateral + Vector3(0, targetOffset.y - engine::math::Clamp(ySmooth2, -kMaxVerticalSway, kMaxVerticalSway), 0);
    // Only the offset from the target is smoothed. The target's position is added afterwards, so
    // the camera follows its movement without lag.
    targetPos = cameras::SmoothDamp(targetPos, sway, posVelocity, smoothRotate, dt);
    const Vector3 back = rotation * -engine::math::kForward;
    const Vector3 pivot = target->position() + targetPos;
    // Cast from the swayed pivot, the same point the position is built from.
    const float reach = AdjustLineOfSight(pivot, back);
    self.SetRotation(rotation);
    // The forward offset keeps the lens short of a wall: a hit at 1.2 puts the camera 1.1 behind
    // the pivot along the view.
    self.SetPosition(pivot + rotation * Vector3(targetOffset.x, 0, kLensAhead) + back * reach);
}
