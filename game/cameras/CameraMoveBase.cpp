/*
 * Places the chase camera's starting values, picks what moves it on each physics step, and takes
 * view, detach and fade requests in between. Requests that move the camera only set fields, and
 * the next FixedUpdate acts on them: it drifts when detached, otherwise follows in mode 0, and
 * leaves the transform alone in the other modes. Start has to run before the first follow step,
 * because it seeds the distance and the direction. The fade phase advances in FixedUpdate whatever
 * the mode, and LateUpdate passes it on to the overlay.
 */
#include "game/cameras/CameraMoveBase.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

PATROL_REFLECT(CameraMoveBase) {
    type.field("target", &CameraMoveBase::target);
    type.field("distance", &CameraMoveBase::distance);
    type.field("DistanceDefault", &CameraMoveBase::DistanceDefault);
    type.field("AngleDefault", &CameraMoveBase::AngleDefault);
    type.field("UpDefault", &CameraMoveBase::UpDefault);
    type.field("RightDefault", &CameraMoveBase::RightDefault);
    type.field("minAngle", &CameraMoveBase::minAngle);
    type.field("DynamicCam", &CameraMoveBase::DynamicCam);
    type.field("rotationDamping", &CameraMoveBase::rotationDamping);
    type.field("heightDamping", &CameraMoveBase::heightDamping);
    type.field("dezoom", &CameraMoveBase::dezoom);
    type.field("radiusCam", &CameraMoveBase::radiusCam);
    type.field("layerMask", &CameraMoveBase::layerMask);
    type.field("isFollowPitch", &CameraMoveBase::isFollowPitch);
    type.field("isRetourAngleNormal", &CameraMoveBase::isRetourAngleNormal);
    type.field("fadeTexture", &CameraMoveBase::fadeTexture);
    type.field("overlay", &CameraMoveBase::overlay);
    type.field("thisTransform", &CameraMoveBase::thisTransform);
    type.field("ModeAngle", &CameraMoveBase::ModeAngle);
    type.field("rotateView", &CameraMoveBase::rotateView);
    type.field("velocity", &CameraMoveBase::velocity);
    type.field("isRotation", &CameraMoveBase::isRotation);
    type.field("backwardUp", &CameraMoveBase::backwardUp);
    type.field("currentRotationAngle", &CameraMoveBase::currentRotationAngle);
    type.field("currentHeight", &CameraMoveBase::currentHeight);
    type.field("currentRotation", &CameraMoveBase::currentRotation);
    type.field("direction", &CameraMoveBase::direction);
    type.field("targetPosition", &CameraMoveBase::targetPosition);
    type.field("normalCam", &CameraMoveBase::normalCam);
    type.field("newDirection", &CameraMoveBase::newDirection);
    type.field("distanceFromheli", &CameraMoveBase::distanceFromheli);
    type.field("currentDistance", &CameraMoveBase::currentDistance);
    type.field("isDecroching", &CameraMoveBase::isDecroching);
    type.field("decrochePos", &CameraMoveBase::decrochePos);
    type.field("decrocheView", &CameraMoveBase::decrocheView);
    type.field("decrocheDir", &CameraMoveBase::decrocheDir);
    type.field("distDecroching", &CameraMoveBase::distDecroching);
    type.field("timeFade", &CameraMoveBase::timeFade);
    type.field("lensFlareOn", &CameraMoveBase::lensFlareOn);
    // Backed by a method that derives the value from `timeFade`, so there is no field to write.
    type.readonly("fadeOpacity", &CameraMoveBase::fadeOpacity);
    type.method("setRotate", &CameraMoveBase::setRotate);
    type.method("setResetView", &CameraMoveBase::setResetView);
    type.method("SetAngle", &CameraMoveBase::SetAngle);
    type.method("ChangeAngleCam", &CameraMoveBase::ChangeAngleCam);
    type.method("DecrocheAndGo", &CameraMoveBase::DecrocheAndGo);
    type.method("StopDecroche", &CameraMoveBase::StopDecroche);
    type.method("SetFade", &CameraMoveBase::SetFade);
}

using engine::Vector3;

namespace {

constexpr float kFadeStart = std::numbers::pi_v<float> / 2;  // sin = 1: opaque

Vector3 BackwardUp(float elevationDegrees) {
    return glm::normalize(Vector3(0, std::sin(elevationDegrees * engine::math::kDeg2Rad), -1));
}

}  // namespace

// --- Lifecycle ---------------------------------------------------------------

void CameraMoveBase::Awake() {
    if (engine::Camera* main = engine::Camera::main()) main->SetNearClipPlane(kNearPlane);
}

void CameraMoveBase::Start() {
    thisTransform = &transform();
    // The defaults must be in place before `currentDistance` and PlaceAtStart read `distance`.
    if (variant_.startsAtDefaults) {
        distance = DistanceDefault;
        rotateView = Vector3(0);
    }
    currentDistance = distance;
    // PlaceAtStart rotates this vector, so it is rebuilt from AngleDefault first.
    backwardUp = BackwardUp(AngleDefault);
    if (overlay && !fadeTexture.empty()) overlay->SetSprite(fadeTexture);
    if (target) PlaceAtStart();
}

// Where the follow starts; waits for a target when there is none at Start.
void CameraMoveBase::PlaceAtStart() {
    const Vector3 aim = target->position() + engine::math::kUp * UpDefault;
    const float yaw = TargetYaw();
    // With the target at the origin, yaw 0, no view offset, distance 9 and the default angle and
    // height, the aim is (0, 3, 0) and this gives about (0, 5.79, -8.56).
    normalCam = aim + (engine::math::Euler(rotateView.x, yaw + rotateView.y, rotateView.z) * backwardUp) * distance;
    // The transform is not moved here. These two values seed the damping, so the first Follow
    // starts from the target's own heading instead of swinging round from zero.
    currentHeight = normalCam.y;
    currentRotationAngle = yaw;
    startPosePlaced_ = true;
}

void CameraMoveBase::FixedUpdate() {
    const float dt = world().time().fixedDeltaTime;
    if (isDecroching) {
        Drift(dt);
    } else if (ModeAngle == kFollow && target) {
        if (!startPosePlaced_) PlaceAtStart();
        // Places the camera with the yaw and height left by the previous step; UpdateHeading then
        // advances both for the next one.
        Follow(dt);
        UpdateHeading();
    }
    RunFade(dt);
}

void CameraMoveBase::LateUpdate() {
    ShowFade();
}

float CameraMoveBase::TargetYaw() const {
    return target->eulerAngles().y;
}

// --- Operations --------------------------------------------------------------

void CameraMoveBase::setRotate(Vector3 rotate) {
    rotateView += rotate;
    // Only the pitch has a floor, and only while following: with the default minAngle, a request
    // of -30 from 0 ends at -22.
    if (ModeAngle == kFollow && rotateView.x < minAngle) rotateView.x = minAngle;
    // Arms ReturnViewOffset, which does nothing until this is set.
    isRotation = true;
}

void CameraMoveBase::setResetView(bool b) {
    // Clearing the flag during a return freezes the offset where it stands; setting it again
    // resumes the return with the velocity kept so far.
    isRetourAngleNormal = b;
}

// The new elevation shows at the next follow step. While isFollowPitch is set, Follow rebuilds
// `backwardUp` from AngleDefault plus the target's pitch, so the angle still counts there.
void CameraMoveBase::SetAngle(float angleY) {
    AngleDefault = angleY;
    backwardUp = BackwardUp(angleY);
}

void CameraMoveBase::ChangeAngleCam(int mode) {
    ModeAngle = mode;
    // An unlisted mode is stored all the same and so ends the follow, but the near plane and the
    // flare flag stay as they were.
    if (mode != kFollow && mode != kInterior && mode != kFree) return;
    // Inside the car the dashboard is close to the lens.
    const bool interior = mode == kInterior;
    lensFlareOn = !interior;
    engine::Camera* main = engine::Camera::main();
    if (!main) return;
    main->SetNearClipPlane(interior ? kInteriorNearPlane : kNearPlane);
    if (variant_.setsFieldOfView) main->SetFieldOfView(kFieldOfView);
}

// Zeroing the clock gives a second call made while detached its full drift time. The pose reaches
// the transform at the next physics step.
void CameraMoveBase::DecrocheAndGo(Vector3 pos, Vector3 view, Vector3 Direction) {
    isDecroching = true;
    decrochePos = pos;
    decrocheView = view;
    decrocheDir = Direction;
    distDecroching = 0;
    timeFade = kFadeStart;
}

// Drift leaves the follow's yaw, height and distance alone, so a follow resumes from the values
// they had at detachment.
void CameraMoveBase::StopDecroche(bool fade) {
    isDecroching = false;
    if (fade) timeFade = kFadeStart;
}

void CameraMoveBase::SetFade() {
    timeFade = kFadeStart;
}

// --- Detach and fade ---------------------------------------------------------

void CameraMoveBase::Drift(float dt) {
    distDecroching += dt;
    // `distDecroching` counts seconds, not length. The speed is half the direction's length per
    // second, so a unit direction covers about 12.5 units before the camera holds its place.
    if (distDecroching < kDriftSeconds) decrochePos += decrocheDir * dt * 0.5f;
    transform().SetPosition(decrochePos);
    transform().LookAt(decrocheView);
}

void CameraMoveBase::RunFade(float dt) {
    // From pi/2 the phase lasts 1.571 / 1.4, about 1.12 s. The white thins slowly at first,
    // because the sine is flat near its peak.
    if (timeFade > 0) timeFade = std::max(0.0f, timeFade - kFadeRate * dt);
}

float CameraMoveBase::fadeOpacity() const {
    return timeFade > 0 ? std::sin(timeFade) : 0.0f;
}

void CameraMoveBase::ShowFade() {
    if (!overlay) return;
    const float opacity = fadeOpacity();
    // The stored value starts at -1, which a fade from kFadeStart cannot yield, so the first frame
    // writes the colour even at opacity 0. Later frames touch the image only on a change.
    if (opacity == shownOpacity_) return;
    overlay->SetColor({1, 1, 1, opacity});
    shownOpacity_ = opacity;
}
