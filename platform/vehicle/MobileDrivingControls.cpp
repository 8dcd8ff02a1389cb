/*
 * Turns presses on screen buttons into one touch input record for the world's vehicle settings. A
 * DrivingButton passes its press and release to the controls above it in the hierarchy, which keep
 * one bit per action and publish the combined state on each change and each frame. Disabling the
 * controls withdraws the record.
 */
#include "platform/vehicle/MobileDrivingControls.h"

#include "engine/core/GameObject.h"
#include "platform/vehicle/VehicleSettings.h"

namespace vehicle {

PATROL_REFLECT(MobileDrivingControls) {
    type.field("nos", &MobileDrivingControls::nos);
    type.method("setNos", &MobileDrivingControls::setNos);
}

PATROL_REFLECT(DrivingButton) {
    type.field("action", &DrivingButton::action);
}

void MobileDrivingControls::Press(DrivingAction action, bool down) {
    const unsigned bit = 1u << static_cast<int>(action);
    held_ = down ? held_ | bit : held_ & ~bit;
    // Only the press sets the flag; releasing the button clears its bit in held_ but leaves nos on
    // until setNos(false).
    if (action == DrivingAction::Nitro && down) nos = true;
    Publish();
}

void MobileDrivingControls::Publish() {
    if (!isActiveAndEnabled()) return;
    TouchDrivingInput input;
    input.gas = pressed(DrivingAction::Gas) ? 1.0f : 0.0f;
    input.brake = pressed(DrivingAction::Brake) ? 1.0f : 0.0f;
    // Left and right held together cancel out to 0.
    input.steer = (pressed(DrivingAction::Right) ? 1.0f : 0.0f) - (pressed(DrivingAction::Left) ? 1.0f : 0.0f);
    input.handbrake = pressed(DrivingAction::Handbrake) ? 1.0f : 0.0f;
    if (nos) {
        input.boost = 2.5f;
        input.gas = 1;
    }
    VehicleSettings::Of(world()).SetTouchInput(input);
}

void MobileDrivingControls::OnEnable() {
    Publish();
}

void MobileDrivingControls::OnDisable() {
    held_ = 0;
    VehicleSettings::Of(world()).ClearTouchInput();
}

void MobileDrivingControls::Update() {
    Publish();
}

void DrivingButton::OnPointerDown(const engine::PointerEventData&) {
    down_ = true;
    if (auto* controls = GetComponentInParent<MobileDrivingControls>()) controls->Press(action, true);
}

void DrivingButton::OnPointerUp(const engine::PointerEventData&) {
    down_ = false;
    if (auto* controls = GetComponentInParent<MobileDrivingControls>()) controls->Press(action, false);
}

// A button hidden under a finger may get no pointer-up, so a held one releases its action here.
void DrivingButton::OnDisable() {
    if (down_) OnPointerUp({});
}

}  // namespace vehicle
