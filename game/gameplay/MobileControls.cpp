/*
 * Merges touch, key and gamepad input into one driving input per frame and runs the nitro gauge
 * and its charges. Start finds the widgets, shows the stored charges and hooks a callback into
 * each car; OnDestroy unhooks them. Through that callback the cars fill the gauge, and LateUpdate
 * reads the same gauge to decide when a latched nitro is over. LateUpdate must run after the
 * driving controls have published their own input, because it builds on that.
 */
#include "game/gameplay/MobileControls.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "platform/vehicle/MobileDrivingControls.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"

PATROL_REFLECT(MobileControls) {
    type.field("cars", &MobileControls::cars);
    type.field("drivingControls", &MobileControls::drivingControls);
    type.field("buttons", &MobileControls::buttons);
    type.field("NosFiller", &MobileControls::NosFiller);
    type.field("NosCountText", &MobileControls::NosCountText);
    type.field("NosButton", &MobileControls::NosButton);
    type.field("controlScheme", &MobileControls::controlScheme);
    type.method("RefillNitro", &MobileControls::RefillNitro);
    type.method("setNos", &MobileControls::setNos);
}

namespace {

constexpr float kNitroBoost = 2.5f;
constexpr float kNoBoost = 1.0f;
// Serves as both the refill amount and the gauge's divisor, so a refilled car reads exactly 1.
constexpr float kFullNitro = 100;
constexpr float kStickDeadZone = 0.1f;

using engine::Input;
using engine::KeyCode;

// The dead zone keeps a stick that rests slightly off centre from hiding the buttons.
bool KeysDriving() {
    return std::abs(Input::GetAxis("Vertical")) > kStickDeadZone ||
           std::abs(Input::GetAxis("Horizontal")) > kStickDeadZone || Input::GetKey(KeyCode::Space) ||
           Input::GetKey(KeyCode::LeftShift);
}

}  // namespace

// --- Start -----------------------------------------------------------------------

void MobileControls::Start() {
    if (!drivingControls) drivingControls = GetComponent<vehicle::MobileDrivingControls>();
    // Must come before ShowCharges, which writes to these widgets. Widgets set in the scene are
    // kept.
    TakeHudWidgets();
    controlScheme = PrefsManager::GetControlls();
    ShowCharges();
    HookCars();
}

void MobileControls::TakeHudWidgets() {
    UiManagerObject_CV* hud = UiManagerObject_CV::instance.get();
    if (!hud) return;
    if (!NosFiller) NosFiller = hud->NosFiller;
    if (!NosCountText) NosCountText = hud->NosCountText;
    if (!NosButton) NosButton = hud->NosButton;
}

void MobileControls::ShowCharges() {
    const int charges = PrefsManager::GetNosCounter();
    if (charges <= 0) {
        if (NosCountText) NosCountText->SetText("");
        boot::SetActive(NosButton, true);
        return;
    }
    if (NosCountText) NosCountText->SetText(std::to_string(charges));
}

void MobileControls::HookCars() {
    for (const auto& car : cars) {
        if (!car) continue;
        // Assigning replaces any handler the car had. The lambda holds a Ref and tests it on each
        // call instead of relying on a bare this.
        car->onNitroStep = [self = engine::Ref<MobileControls>(this)](vehicle::VehicleController& c, bool fired) {
            if (self) self->NitroStep(c, fired);
        };
    }
}

void MobileControls::OnDestroy() {
    for (const auto& car : cars)
        if (car) car->onNitroStep = nullptr;
}

// --- Every frame -----------------------------------------------------------------

void MobileControls::LateUpdate() {
    // Goes first so that a Shift press reaches the driving controls before the merge reads the
    // latch. The gauge is checked last, so the frame that ends the nitro still publishes its
    // boost.
    WatchInputSource();
    PublishMergedInput();
    if (nitroLatched() && NosFiller && NosFiller->fillAmount() <= kRefillBelow) EndLatchedNitro();
}

void MobileControls::WatchInputSource() {
    if (KeysDriving()) {
        if (buttons && buttons->activeSelf()) buttons->SetActive(false);
    } else if (Input::GetMouseButtonDown(0) && buttons && !buttons->activeSelf()) {
        buttons->SetActive(true);
    }
    if (Input::GetKeyDown(KeyCode::LeftShift)) setNos(true);
}

bool MobileControls::nitroLatched() const {
    return drivingControls && drivingControls->nos;
}

// The buttons' input (published by the driving controls in their Update) and
// the keys' and gamepad's, taken together for the next physics steps.
void MobileControls::PublishMergedInput() {
    // While the driving controls are off nothing is published, and the settings keep their last
    // input.
    if (!drivingControls || !drivingControls->isActiveAndEnabled()) return;
    vehicle::VehicleSettings& settings = vehicle::VehicleSettings::Of(world());
    vehicle::TouchDrivingInput input;
    // Starts from a copy of the touch input. This relies on the controls writing it afresh each
    // frame: steering is added below, so last frame's merged value would otherwise pile up.
    if (const vehicle::TouchDrivingInput* touch = settings.touchInput()) input = *touch;
    const float vertical = Input::GetAxis("Vertical");
    // The stronger source wins: button gas 0.4 with the axis at 0.7 gives 0.7. A negative axis
    // counts as brake only, so -0.6 gives a brake of at least 0.6.
    input.gas = std::max(input.gas, std::max(0.0f, vertical));
    input.brake = std::max(input.brake, std::max(0.0f, -vertical));
    input.steer = std::clamp(input.steer + Input::GetAxis("Horizontal"), -1.0f, 1.0f);
    input.handbrake = std::max(input.handbrake, Input::GetKey(KeyCode::Space) ? 1.0f : 0.0f);
    if (nitroLatched()) {
        input.boost = kNitroBoost;
        // A latched nitro overrides the gas with full throttle, even if no pedal is pressed.
        input.gas = 1;
    } else {
        input.boost = kNoBoost;
    }
    settings.SetTouchInput(input);
}

// --- Nitro -----------------------------------------------------------------------

void MobileControls::setNos(bool on) {
    if (drivingControls) drivingControls->setNos(on);
}

void MobileControls::NitroStep(vehicle::VehicleController& car, bool fired) {
    if (!fired && car.NoS <= 2 && PrefsManager::GetNosCounter() <= 0) boot::SetActive(NosButton, true);
    // A car with 35 nitro sets the gauge to 0.35. The hooked cars share this one gauge, so the
    // latest report is what shows.
    if (NosFiller) NosFiller->SetFillAmount(car.NoS / kFullNitro);
}

void MobileControls::EndLatchedNitro() {
    setNos(false);
    engine::Debug::Log("Nos Refilled");
    for (const auto& car : cars)
        if (car) car->NoS = kFullNitro;
    if (NosFiller) NosFiller->SetFillAmount(1);
    const int charges = PrefsManager::GetNosCounter();
    if (charges < kChargesPerAdvert) {
        if (NosCountText) NosCountText->SetText("");
        boot::SetActive(NosButton, true);
        return;
    }
    // Reached only with at least kChargesPerAdvert charges stored, so the count cannot go
    // negative: 3 becomes 2.
    PrefsManager::SetNosCounter(charges - 1);
    if (NosCountText) NosCountText->SetText(std::to_string(charges - 1));
}

// Only reads the charge count, so new charges must be stored before this call for the label to
// show them.
void MobileControls::RefillNitro() {
    boot::SetActive(NosButton, false);
    if (NosCountText) NosCountText->SetText(std::to_string(PrefsManager::GetNosCounter()));
    for (const auto& car : cars)
        if (car) car->NoS = kFullNitro;
    if (NosFiller) NosFiller->SetFillAmount(1);
}
