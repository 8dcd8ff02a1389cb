/*
 * Turns `target` with a primary drag and eases `camObj` towards its rotation. The easing runs
 * first in each update, so a drag reaches the camera from the next frame on. `prevPos` carries the
 * pointer position between frames.
 */
#include "game/cameras/CameraRotation_KT.h"

#include "engine/input/Input.h"

PATROL_REFLECT(CameraRotation_KT) {
    type.staticField("MANGE", &CameraRotation_KT::MANGE);
    type.field("camObj", &CameraRotation_KT::camObj);
    type.field("target", &CameraRotation_KT::target);
    type.field("prevPos", &CameraRotation_KT::prevPos);
    type.field("isMainMenu", &CameraRotation_KT::isMainMenu);
    type.field("speed", &CameraRotation_KT::speed);
    type.method("ExitMainMenu", &CameraRotation_KT::ExitMainMenu);
}

namespace {
constexpr int kPrimaryButton = 0;
constexpr float kPixelsPerDegree = 5;
constexpr float kFollowRate = 10;  // share of the gap closed per second
}  // namespace

void CameraRotation_KT::Awake() {
    MANGE = this;
}

void CameraRotation_KT::ExitMainMenu(bool value) {
    isMainMenu = value;
}

void CameraRotation_KT::Update() {
    // At 0.02 s a frame the share is 0.2, a fifth of the remaining turn.
    if (camObj && target)
        camObj->SetRotation(
            engine::math::Slerp(camObj->rotation(), target->rotation(), world().time().deltaTime * kFollowRate));
    if (isMainMenu) return;
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(kPrimaryButton)) {
        // A press only records the starting point, so a new drag does not jump by the distance
        // from the last one.
        prevPos = pointer;
    } else if (engine::Input::GetMouseButton(kPrimaryButton)) {
        // A move of 50 pixels turns the target by 10 degrees.
        if (target) target->Rotate(engine::math::kUp, (pointer.x - prevPos.x) / kPixelsPerDegree, engine::Space::Self);
        prevPos = pointer;
    }
}
