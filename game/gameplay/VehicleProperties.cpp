/*
 * Switches a car between being driven by the player and standing parked or running as traffic, and
 * handles what the car drives into. VehicleReadyForDrive and GetOutVehicle are the two opposite
 * switches: each sets the body, engine, camera, traffic components, wheels, shadow and lights in
 * one go. Triggers are sorted by tag into stunt effects, a level fail passed to the HUD, or a coin
 * pickup that runs as a coroutine. Lights must be in AllLights before either switch can affect
 * them, which is why they are gathered on enable when requested.
 */
#include "game/gameplay/VehicleProperties.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/boot/SceneTags.h"
#include "game/effects/CarShadow.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "platform/traffic/TrafficAI.h"
#include "platform/traffic/TrafficCar.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleChassis.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleLight.h"
#include "platform/vehicle/WheelCollider.h"

// The strings are the names other code uses to reach these members. CollectCoin schedules
// "OffCoinsEffect" by name, so a rename has to be made in both places.
PATROL_REFLECT(VehicleProperties) {
    type.field("TpsPosition", &VehicleProperties::TpsPosition);
    type.field("StuntEffect", &VehicleProperties::StuntEffect);
    type.field("Casheffect", &VehicleProperties::Casheffect);
    type.field("CurrentcarName", &VehicleProperties::CurrentcarName);
    type.field("MapPath", &VehicleProperties::MapPath);
    type.field("ConeEffect", &VehicleProperties::ConeEffect);
    type.field("Rb", &VehicleProperties::Rb);
    type.field("controller", &VehicleProperties::controller);
    type.field("AllLights", &VehicleProperties::AllLights);
    type.field("UpdateLights", &VehicleProperties::UpdateLights);
    type.field("TrafficVehicle", &VehicleProperties::TrafficVehicle);
    type.field("AiCarTag", &VehicleProperties::AiCarTag);
    type.field("StuntTag", &VehicleProperties::StuntTag);
    type.field("FailTag", &VehicleProperties::FailTag);
    type.field("CallManagerTrue", &VehicleProperties::CallManagerTrue);
    type.readonly("carName", &VehicleProperties::carName);
    type.method("VehicleReadyForDrive", &VehicleProperties::VehicleReadyForDrive);
    type.method("GetOutVehicle", &VehicleProperties::GetOutVehicle);
    type.method("ShowRandomEffects", &VehicleProperties::ShowRandomEffects);
    type.method("OffCoinsEffect", &VehicleProperties::OffCoinsEffect);
    type.method("OnBrakeLight", &VehicleProperties::OnBrakeLight);
    type.method("OffBrakeLight", &VehicleProperties::OffBrakeLight);
}

namespace {

// Indexed by the numeric value of CarNamese, so the order must follow the enum: value 0 gives
// "MiniCar" and 8 gives "Jeep". Adding a name also means changing the array size.
constexpr std::array<const char*, 12> kCarNames{"MiniCar",  "RedRacer",    "BlueRacer",    "ODRacer",
                                                "ODRacer2", "BugatiRacer", "BugatiRacer2", "BugatiRacer3",
                                                "Jeep",     "Jeep2",       "SinRacer",     "YellowRacer"};

}  // namespace

const char* CarNameText(CarNamese name) {
    // The cast to an unsigned type turns a negative value into a huge index, so one comparison
    // catches both ends and returns an empty text.
    const auto index = static_cast<size_t>(name);
    return index < kCarNames.size() ? kCarNames[index] : "";
}

void VehicleProperties::Awake() {
    // References set in the scene are kept; only unset ones are looked up on this object, and they
    // stay null if the component is absent.
    if (!Rb) Rb = GetComponent<engine::Rigidbody>();
    if (!controller) controller = GetComponent<vehicle::VehicleController>();
}

void VehicleProperties::OnEnable() {
    // Works as a one-time request: CollectLights clears the flag, so enabling the car again
    // neither gathers the lights anew nor turns them off. With the flag unset, AllLights is used
    // as the scene filled it.
    if (UpdateLights) CollectLights();
}

void VehicleProperties::Start() {}

void VehicleProperties::CollectLights() {
    UpdateLights = false;
    // Cleared first so that lights already listed are not entered twice. The search includes
    // inactive children, and the whole set starts switched off.
    AllLights.clear();
    for (vehicle::VehicleLight* light : gameObject().GetComponentsInChildren<vehicle::VehicleLight>(true))
        AllLights.emplace_back(light);
    SetLights(false);
}

// --- Trigger routine ---------------------------------------------------------------

void VehicleProperties::OnTriggerEnter(engine::Collider& other) {
    // These tags are dismissed before any other test, so such a collider never causes an effect, a
    // fail or a pickup here.
    if (other.CompareTag(AiCarTag) || other.CompareTag(CallManagerTrue)) return;
    if (other.CompareTag(StuntTag)) {
        ShowRandomEffects();
    } else if (other.CompareTag(FailTag)) {
        engine::Debug::Log(carName() + " Fail called from trigered");
        if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get()) hud->ShowFail();
    } else if (other.CompareTag(tags::kCoin) && other.gameObject().activeInHierarchy()) {
        StartCoroutine(CollectCoin(&other.gameObject()));
    }
}

// The coin is taken as a Ref by value because the body resumes after a wait, long after the
// trigger call that supplied the collider has returned.
engine::Routine VehicleProperties::CollectCoin(engine::Ref<engine::GameObject> coin) {
    boot::SetActive(Casheffect, true);
    Invoke("OffCoinsEffect", kCashEffectSeconds);
    // The sum is kept in a local so that the saved balance and the number on the coin bar are the
    // same value.
    const int balance = PrefsManager::GetCoinsValue() + kPickupCoins;
    PrefsManager::SetCoinsValue(balance);
    coin->SetActive(false);
    if (LevelManager_CV* level = LevelManager_CV::instace.get(); level && level->coinBar)
        if (auto* text = level->coinBar->GetComponentInChildren<engine::Text>()) text->SetText(std::to_string(balance));
    // The coin stays hidden for this wait and then returns, so it can be collected again. The pay
    // and the coin bar update are done before the wait.
    co_await engine::WaitForSeconds{kCoinHiddenSeconds};
    boot::SetActive(coin, true);
}

void VehicleProperties::OnCollisionStay(const engine::Collision& /*collision*/) {}

void VehicleProperties::ShowRandomEffects() {
    // With no effects there is no valid index to draw, so nothing happens.
    if (StuntEffect.empty()) return;
    // Every effect goes off before one is drawn, so only one plays, and drawing the same one twice
    // in a row still switches it off and on again. The upper bound passed to Range is the size, so
    // it must be exclusive: three effects give 0, 1 or 2.
    for (const auto& effect : StuntEffect) boot::SetActive(effect, false);
    boot::SetActive(StuntEffect[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(StuntEffect.size())))],
                    true);
}

void VehicleProperties::OffCoinsEffect() {
    boot::SetActive(Casheffect, false);
}

// --- Immediate switches ---------------------------------------------------------------

void VehicleProperties::VehicleReadyForDrive() {
    boot::SetActive(ConeEffect, false);
    // The chassis and controller are enabled before ToggleEngine is called on them; GetOutVehicle
    // uses the reverse order.
    if (controller && controller->chassis) controller->chassis->SetEnabled(true);
    boot::SetEnabled(controller.get(), true);
    if (Rb) {
        Rb->SetDrag(kDrivingDrag);
        // Lifts the position and rotation locks that GetOutVehicle puts on a parked car; with them
        // in place the car could not drive off. Kinematic is cleared too, since such a body
        // ignores forces and gravity.
        Rb->SetConstraints(engine::RigidbodyConstraints::None);
        Rb->SetIsKinematic(false);
        Rb->SetUseGravity(true);
    }
    // Neither switch passes the state it wants, so the two methods are meant to alternate: calling
    // the same one twice would toggle the engine twice.
    if (controller) controller->ToggleEngine();
    gameObject().SetName("PlayerCar");
    if (auto* cameraConfig = GetComponent<vehicle::VehicleCameraConfig>()) {
        // Enabled before its settings are applied, as GetOutVehicle disables it.
        cameraConfig->SetEnabled(true);
        cameraConfig->SetCameraSettings();
    }
    // The traffic components are switched off so that they do not steer the car against the
    // player. GetOutVehicle turns them back on for cars that have them.
    boot::SetEnabled(GetComponent<traffic::TrafficCar>(), false);
    boot::SetEnabled(GetComponent<traffic::TrafficAI>(), false);
    boot::SetEnabled(GetComponent<traffic::TrafficAntiRoll>(), false);
    SetDrivingParts(true);
    SetLights(true);
}

void VehicleProperties::GetOutVehicle() {
    boot::SetActive(ConeEffect, true);
    // Traffic vehicles skip the parking locks because their traffic components take over below and
    // must be able to move them.
    if (!TrafficVehicle && Rb) {
        using engine::RigidbodyConstraints;
        Rb->SetAngularDrag(0);
        // Holds the car in place on the ground plane and keeps it from tipping. Movement along Y
        // stays free, so it can still settle under gravity, and so does rotation about Y.
        Rb->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ |
                           RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
        Rb->SetDrag(kParkedDrag);
    }
    // Toggled while the controller and chassis are still enabled; both are switched off right
    // after.
    if (controller) controller->ToggleEngine();
    if (controller && controller->chassis) controller->chassis->SetEnabled(false);
    boot::SetEnabled(controller.get(), false);
    boot::SetEnabled(GetComponent<vehicle::VehicleCameraConfig>(), false);
    boot::SetEnabled(GetComponent<traffic::TrafficCar>(), true);
    boot::SetEnabled(GetComponent<traffic::TrafficAI>(), true);
    boot::SetEnabled(GetComponent<traffic::TrafficAntiRoll>(), true);
    SetDrivingParts(false);
    SetLights(false);
}

void VehicleProperties::SetDrivingParts(bool on) {
    // Without a controller there is no wheel list, but the shadow is still switched.
    if (controller)
        for (vehicle::WheelCollider* wheel : controller->wheels()) boot::SetEnabled(wheel, on);
    boot::SetEnabled(GetComponent<CarShadow>(), on);
}

void VehicleProperties::SetLights(bool on) {
    // Reaches only the lights listed in AllLights; one added to the car later is missed until
    // CollectLights runs again.
    for (const auto& light : AllLights) boot::SetEnabled(light.get(), on);
}

void VehicleProperties::OnBrakeLight() {}
void VehicleProperties::OffBrakeLight() {}
