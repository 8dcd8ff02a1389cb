/*
 * Keeps two angles and a distance as goals and eases the camera's transform towards them after
 * each frame. Preset glides and drags write the goals; LateUpdate then picks drag, automatic orbit
 * or hold, and a hold keeps the last rotation. ApplyDistance comes last because it places the
 * camera along the `rotation` that the turn has just stored. Starting a glide does not stop one
 * already running, so several may write the same goals in a frame.
 */
#include "game/cameras/CameraRotate.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/cameras/CameraMath.h"

PATROL_REFLECT(CameraRotate) {
    type.staticField("instance", &CameraRotate::instance);
    type.field("targetObject", &CameraRotate::targetObject);
    type.field("targetOffset", &CameraRotate::targetOffset);
    type.field("averageDistance", &CameraRotate::averageDistance);
    type.field("minDistance", &CameraRotate::minDistance);
    type.field("maxDistance", &CameraRotate::maxDistance);
    type.field("xSpeed", &CameraRotate::xSpeed);
    type.field("ySpeed", &CameraRotate::ySpeed);
    type.field("yMinLimit", &CameraRotate::yMinLimit);
    type.field("yMaxLimit", &CameraRotate::yMaxLimit);
    type.field("zoomSpeed", &CameraRotate::zoomSpeed);
    type.field("panSpeed", &CameraRotate::panSpeed);
    type.field("zoomDampening", &CameraRotate::zoomDampening);
    type.field("AutoSpeed", &CameraRotate::AutoSpeed);
    type.field("rotateOnOff", &CameraRotate::rotateOnOff);
    type.field("xDeg", &CameraRotate::xDeg);
    type.field("yDeg", &CameraRotate::yDeg);
    type.field("currentDistance", &CameraRotate::currentDistance);
    type.field("desiredDistance", &CameraRotate::desiredDistance);
    type.field("currentRotation", &CameraRotate::currentRotation);
    type.field("desiredRotation", &CameraRotate::desiredRotation);
    type.field("rotation", &CameraRotate::rotation);
    type.field("position", &CameraRotate::position);
    type.field("isDragging", &CameraRotate::isDragging);
    type.field("isrimSelect", &CameraRotate::isrimSelect);
    type.field("idleSmooth", &CameraRotate::idleSmooth);
    type.method("Init", &CameraRotate::Init);
    type.method("SetMianPos", &CameraRotate::SetMianPos);
    type.method("SetPlatePaintPos", &CameraRotate::SetPlatePaintPos);
    type.method("SetBodyPaintPos", &CameraRotate::SetBodyPaintPos);
    type.method("SetRimPos", &CameraRotate::SetRimPos);
    type.method("OnBeginDrag", &CameraRotate::OnBeginDrag);
    type.method("OnEndrag", &CameraRotate::OnEndrag);
    type.method("OnDrag", &CameraRotate::OnDrag);
    type.staticMethod("ClampAngle", &CameraRotate::ClampAngle);
}

namespace {

// Towards, never past: concurrent glides share these values. The last step
// also takes up what twenty float steps left over, so the glide ends on target.
float GlideStep(float current, float target, float step, bool last) {
    // For a target of 240 the slack is about 0.0024, enough to absorb rounding. MoveTowards stops
    // at the target, so the extra cannot carry the value past it.
    const float slack = last ? 1e-5f * (1 + std::abs(target)) : 0;
    return engine::math::MoveTowards(current, target, step + slack);
}

}  // namespace

void CameraRotate::OnEnable() {
    Init();
}

void CameraRotate::Start() {
    instance = this;
    Init();
}

void CameraRotate::Init() {
    engine::Transform& self = transform();
    // Init may run more than once. A target created earlier is still held in `targetObject`, so no
    // second object is made.
    if (!targetObject) {
        engine::GameObject& created = world().CreateGameObject(kCreatedTargetName);
        // Putting the new target straight ahead lets the camera orbit what it is already facing.
        created.transform().SetPosition(self.position() + self.forward() * averageDistance);
        targetObject = &created.transform();
    }
    currentDistance = desiredDistance = averageDistance;
    // All three start from the transform's own rotation, so ApplyDistance has a usable direction
    // even before the first turn.
    rotation = currentRotation = desiredRotation = self.rotation();
    // Applied by the next after-frame step, not here.
    position = targetObject->position() - (rotation * engine::math::kForward * currentDistance + targetOffset);
    // Must follow the distance reset, since the glide measures its step from `desiredDistance`:
    // from 5 to 4 it is 0.05 a frame.
    SetMianPos();
}

void CameraRotate::SetMianPos() {
    StartGlide(-45, 20, 4);
    // Lets the automatic orbit run again after the rim preset.
    isrimSelect = false;
}
void CameraRotate::SetPlatePaintPos() {
    StartGlide(90, 18, 2.4f);
}
void CameraRotate::SetBodyPaintPos() {
    StartGlide(240, 20, 3.4f);
}
void CameraRotate::SetRimPos() {
    StartGlide(35, 10, 3.4f);
    isrimSelect = true;
}

void CameraRotate::StartGlide(float x, float y, float dd) {
    StartCoroutine(SetPos(x, y, dd));
}

engine::Routine CameraRotate::SetPos(float x, float y, float dd) {
    // Step sizes are fixed once, from the gaps found when the routine runs: a glide of `xDeg` from
    // 0 to -45 takes 2.25 degrees a frame. They are magnitudes only, as MoveTowards supplies the
    // direction.
    const float xStep = std::abs(x - xDeg) / kGlideFrames;
    const float yStep = std::abs(y - yDeg) / kGlideFrames;
    const float dStep = std::abs(dd - desiredDistance) / kGlideFrames;
    for (int frame = 1; frame <= kGlideFrames; ++frame) {
        co_await engine::NextFrame{};
        const bool last = frame == kGlideFrames;
        xDeg = GlideStep(xDeg, x, xStep, last);
        yDeg = GlideStep(yDeg, y, yStep, last);
        desiredDistance = GlideStep(desiredDistance, dd, dStep, last);
    }
}

void CameraRotate::OnBeginDrag() {
    isDragging = true;
}
void CameraRotate::OnEndrag() {
    isDragging = false;
}
// Drag reads the mouse axes itself after each frame, so this handler has nothing to do.
void CameraRotate::OnDrag() {}

float CameraRotate::ClampAngle(float angle, float min, float max) {
    return cameras::ClampAngle(angle, min, max);
}

void CameraRotate::LateUpdate() {
    // A drag takes precedence over the rim hold, so the user can still turn the camera in that
    // preset.
    if (isDragging)
        Drag();
    else if (!isrimSelect)
        AutoOrbit();
    ApplyDistance();
}

void CameraRotate::Drag() {
    // At the default speed one unit of axis movement turns 200 x 0.02 = 4 degrees.
    xDeg = ClampAngle(xDeg + engine::Input::GetAxis("Mouse X") * xSpeed * 0.02f, -360, 360);
    // Subtracting makes a positive Mouse Y lower the pitch. The default limits of -80 and 80 keep
    // the view short of straight up or down.
    yDeg = ClampAngle(yDeg - engine::Input::GetAxis("Mouse Y") * ySpeed * 0.02f, static_cast<float>(yMinLimit),
                      static_cast<float>(yMaxLimit));
    // By default the share is 5 x 0.02 = 0.1, a tenth of the remaining turn per frame; AutoOrbit
    // uses twice that.
    TurnTowards(zoomDampening * 0.02f);
    idleSmooth = 0;
}

void CameraRotate::AutoOrbit() {
    // The defaults give 200 x 0.05 = 10 degrees per second, scaled by frame time, unlike the
    // easing that follows.
    xDeg += xSpeed * AutoSpeed * world().time().deltaTime;
    // Glides write `yDeg` without clamping it, so the limits are applied here as well.
    yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    TurnTowards(zoomDampening * 0.02f * 2);
}

void CameraRotate::TurnTowards(float share) {
    desiredRotation = engine::math::Euler(yDeg, xDeg, 0);
    // Easing starts from the transform's actual rotation, so a turn made elsewhere is taken up
    // instead of being overwritten by a stale value.
    currentRotation = transform().rotation();
    rotation = engine::math::Slerp(currentRotation, desiredRotation, share);
    transform().SetRotation(rotation);
}

void CameraRotate::ApplyDistance() {
    // Clamping the goal before easing keeps a preset or a set value from drawing the camera
    // outside the range.
    desiredDistance = engine::math::Clamp(desiredDistance, minDistance, maxDistance);
    // With the default dampening a tenth of the gap closes each frame: from 5 towards 4, the first
    // result is 4.9.
    currentDistance = engine::math::Lerp(currentDistance, desiredDistance, zoomDampening * 0.02f);
    if (!targetObject) return;
    // Stepping back from the target along the view direction keeps it in front of the camera.
    // `targetOffset` is subtracted unrotated, so it stays in world axes.
    position = targetObject->position() - (rotation * engine::math::kForward * currentDistance + targetOffset);
    transform().SetPosition(position);
}
