/*
 * Switches a car between driven and parked, and handles what it touches meanwhile.
 * VehicleReadyForDrive and GetOutVehicle start the two sequences, ReadyForDrive and Park, which
 * share the helpers that switch the controller, the traffic parts and the shadow plane. Update
 * keeps Grounded current; Park reads it to choose between stopping the car where it stands and the
 * longer chain LandFromAir, CheckisGrounded, Settle. These sequences wait between steps, so each
 * new drive raises drives_ and stops settling_, and what is left of an earlier park then does not
 * act on the car. The contact handlers pay coins, raise the wanted level and damage enemy cars.
 */
#include "game/gameplay/VehicleProperties_CV.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/Interstitials.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/boot/SceneTags.h"
#include "game/effects/BrakeEmissionController.h"
#include "game/effects/CarShadow.h"
#include "game/gameplay/DamagManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/damgePart.h"
#include "platform/traffic/TrafficAI.h"
#include "platform/traffic/TrafficCar.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleChassis.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleDashboard.h"
#include "platform/vehicle/WheelCollider.h"

// OffEffect, OffCoinsEffect and offcheckpointtext are also passed as text to Invoke further down,
// so renaming one means changing the method, its entry here and that text together.
PATROL_REFLECT(VehicleProperties_CV) {
    type.field("TpsPosition", &VehicleProperties_CV::TpsPosition);
    type.field("CurrentcarName", &VehicleProperties_CV::CurrentcarName);
    type.field("ConeEffect", &VehicleProperties_CV::ConeEffect);
    type.field("Rb", &VehicleProperties_CV::Rb);
    type.field("controller", &VehicleProperties_CV::controller);
    type.field("brakeEmissionController", &VehicleProperties_CV::brakeEmissionController);
    type.field("Highbrake", &VehicleProperties_CV::Highbrake);
    type.field("AllAudioSource", &VehicleProperties_CV::AllAudioSource);
    type.field("TrafficVehicle", &VehicleProperties_CV::TrafficVehicle);
    type.field("Grounded", &VehicleProperties_CV::Grounded);
    type.field("groundCheckDistance", &VehicleProperties_CV::groundCheckDistance);
    // The name "hit" exposes just the point of the last ground hit, read through hitPoint(); code
    // that needs the whole record calls groundHit().
    type.readonly("hit", &VehicleProperties_CV::hitPoint);
    type.field("LayerMask", &VehicleProperties_CV::LayerMask);
    type.field("AiCarTag", &VehicleProperties_CV::AiCarTag);
    type.field("TrafficCar", &VehicleProperties_CV::TrafficCar);
    type.field("StuntTag", &VehicleProperties_CV::StuntTag);
    type.field("FailTag", &VehicleProperties_CV::FailTag);
    type.field("CallManagerTrue", &VehicleProperties_CV::CallManagerTrue);
    type.field("AiCarTage", &VehicleProperties_CV::AiCarTage);
    type.method("VehicleReadyForDrive", &VehicleProperties_CV::VehicleReadyForDrive);
    type.method("GetOutVehicle", &VehicleProperties_CV::GetOutVehicle);
    type.method("HighForceBrake", &VehicleProperties_CV::HighForceBrake);
    type.method("CheckisGrounded", &VehicleProperties_CV::CheckisGrounded);
    type.method("PlayEffect", &VehicleProperties_CV::PlayEffect);
    type.method("OffEffect", &VehicleProperties_CV::OffEffect);
    type.method("OffCoinsEffect", &VehicleProperties_CV::OffCoinsEffect);
    type.method("offcheckpointtext", &VehicleProperties_CV::offcheckpointtext);
    type.method("OnBrakeLight", &VehicleProperties_CV::OnBrakeLight);
    type.method("OffBrakeLight", &VehicleProperties_CV::OffBrakeLight);
}

// --- Lifecycle ---------------------------------------------------------------------

void VehicleProperties_CV::Awake() {
    // A reference that is already set is kept; the lookup fills in an empty one.
    if (!Rb) Rb = GetComponent<engine::Rigidbody>();
    if (!controller) controller = GetComponent<vehicle::VehicleController>();
}

void VehicleProperties_CV::OnEnable() {
    // Looked up afresh on each enable, replacing whatever the field held before.
    brakeEmissionController = GetComponentInChildren<BrakeEmissionController>(true);
}

void VehicleProperties_CV::Start() {
    FindAudioRoot();
}

void VehicleProperties_CV::FindAudioRoot() {
    // Assigned when the child is found, so a failed search leaves an earlier reference in place.
    // Park searches again if the field is still empty.
    if (engine::Transform* root = transform().Find(kAudioRoot)) AllAudioSource = &root->gameObject();
}

// The car's origin lies where its tyres touch the road, so at rest it is at
// or just under the ground: the ray starts a little higher and reaches as
// far below the origin as groundCheckDistance.
void VehicleProperties_CV::Update() {
    // The ray follows the car's own up axis, not the world's. With the default distance it starts
    // 0.5 above the origin and is 1.1 + 0.5 = 1.6 long, so it ends 1.1 below the origin. A car
    // lying on its roof casts it away from the road and counts as not grounded.
    const engine::Transform& self = transform();
    const engine::Vector3 up = self.up();
    const auto found = engine::Physics::Raycast(self.position() + up * kGroundProbeRise, -up,
                                                groundCheckDistance + kGroundProbeRise, LayerMask);
    Grounded = found.has_value();
    // In the air the last hit stays stored, so Grounded has to be checked before hit is taken as
    // current.
    if (found) hit = *found;
}

// --- Ready for driving ---------------------------------------------------------------

void VehicleProperties_CV::VehicleReadyForDrive() {
    ReadyForDrive();
}

engine::Task VehicleProperties_CV::ReadyForDrive() {
    ++drives_;  // a park or a settling still waiting leaves the driven car alone
    // Settle does not compare drives_ as the other waiting steps do, so it has to be stopped by
    // its id; otherwise it would freeze the car and switch off its controller during the new
    // drive.
    StopCoroutine(settling_);
    boot::ShowInterstitial();
    if (!TrafficVehicle) SetShadowPlane(true);
    boot::SetActive(ConeEffect, false);
    if (controller && controller->chassis) controller->chassis->SetEnabled(true);
    SetDriven(true);
    // Undoes what parking left on the body: the drag goes from 50 back to 0.05, and the kinematic
    // hold set by HoldWhenStopped or Settle is released. While that hold lasts, forces do not move
    // the car.
    if (Rb) {
        Rb->SetDrag(kDrivingDrag);
        Rb->SetConstraints(engine::RigidbodyConstraints::None);
        Rb->SetIsKinematic(false);
        Rb->SetUseGravity(true);
    }
    // A toggle that assumes the engine was off would stop a running one.
    if (controller && !controller->engineRunning) controller->ToggleEngine();
    gameObject().SetName("PlayerCar");
    auto* cameraConfig = GetComponent<vehicle::VehicleCameraConfig>();
    boot::SetEnabled(cameraConfig, true);
    // The traffic parts go off so that they do not steer the car alongside the player.
    SetTrafficParts(false);
    if (cameraConfig) cameraConfig->SetCameraSettings();
    boot::SetEnabled(GetComponent<CarShadow>(), true);
    boot::SetEnabled(brakeEmissionController.get(), true);
    // The audio objects come on 1000 ms after the rest of the car is ready.
    co_await engine::Delay{kAudioWaitMs};
    boot::LoadInterstitialUnlessPending();
    boot::SetActive(AllAudioSource, true);
}

// --- Parking -------------------------------------------------------------------------

void VehicleProperties_CV::GetOutVehicle() {
    Park();
}

// Has three endings. A car with a TrafficCar component gets its traffic parts back and this
// component goes off; a car that just has the TrafficVehicle flag stops after the common steps;
// any other car is stopped on the ground or sent through LandFromAir.
engine::Task VehicleProperties_CV::Park() {
    boot::ShowInterstitial();
    Highbrake = true;
    HighForceBrake();
    gameObject().SetName("Car");
    boot::SetActive(ConeEffect, true);
    // ToggleEngine flips the state, so it is called for a running engine and skipped for one that
    // is already off.
    if (controller && controller->engineRunning) controller->ToggleEngine();
    if (controller && controller->chassis) controller->chassis->SetEnabled(false);
    boot::SetEnabled(GetComponent<vehicle::VehicleCameraConfig>(), false);
    boot::SetEnabled(GetComponent<CarShadow>(), false);
    boot::SetEnabled(brakeEmissionController.get(), false);
    // Traffic cars are treated as grounded whatever the ray says. For an airborne car
    // SetDriven(false) is put off until Settle, because it would switch off the wheels the car has
    // to land on.
    const bool airborne = !Grounded && !TrafficVehicle && !GetComponent<traffic::TrafficCar>();
    if (!airborne) SetDriven(false);
    if (GetComponent<traffic::TrafficCar>()) {
        SetTrafficParts(true);
        SetEnabled(false);
        co_return;
    }
    if (TrafficVehicle) co_return;
    SetShadowPlane(false);
    if (!AllAudioSource) FindAudioRoot();
    boot::SetActive(AllAudioSource, false);
    if (!airborne) {
        if (Rb) {
            // The drag of 50 brings the car to rest, and HoldWhenStopped makes it kinematic 0.3 s
            // later. Going kinematic at once would cut the motion short instead of braking it.
            Rb->SetAngularDrag(0);
            Rb->SetDrag(kParkedDrag);
        }
        // This component goes off before the hold is started, so the hold relies on routines
        // running while their component is disabled. The airborne branch leaves it enabled, since
        // Settle needs Update to refresh Grounded.
        SetEnabled(false);
        StartCoroutine(HoldWhenStopped());
        co_return;
    }
    LandFromAir();
}

// Without its controller nothing carries the car on its wheels: once the
// heavy drag has stopped it, it is held where it stands.
engine::Routine VehicleProperties_CV::HoldWhenStopped() {
    // Remembers which drive this park belongs to. If drives_ is 3 here and the player gets back in
    // within 0.3 s, it becomes 4, the comparison fails and the body stays free to move.
    const int drive = drives_;
    co_await engine::WaitForSeconds{kStopSeconds};
    if (drive == drives_ && Rb) Rb->SetIsKinematic(true);
}

// Held still for a moment, then dropped level (roll taken out) with a light
// drag. Its wheels stay on, with no driver, so it lands on them; it is
// settled once it touches the ground.
engine::Task VehicleProperties_CV::LandFromAir() {
    engine::Debug::Log("Grounded Car is in the Air");
    const int drive = drives_;
    // externalController stays set until SetDriven clears it, either when Settle finishes or when
    // the car is readied again.
    if (controller) {
        controller->externalController = true;
        controller->SetInputs(0, 0, 0, 1);
    }
    if (Rb) Rb->SetIsKinematic(true);
    co_await engine::Delay{kAirHoldMs};
    // The player may have got back in during the 500 ms hold; the steps below would then change
    // the rotation and drag of a car being driven.
    if (drive != drives_) co_return;
    if (Rb) Rb->SetIsKinematic(false);
    const engine::Vector3 euler = transform().eulerAngles();
    // Pitch and heading are kept and the third angle is zeroed: (5, 90, 40) becomes (5, 90, 0).
    transform().SetEulerAngles({euler.x, euler.y, 0});
    if (Rb) {
        Rb->SetAngularDrag(kLandingAngularDrag);
        Rb->SetDrag(kLandingDrag);
    }
    CheckisGrounded();
}

// Stops a settling that is still waiting before starting another, so repeated calls leave one
// routine running and settling_ names the one that ReadyForDrive has to stop.
void VehicleProperties_CV::CheckisGrounded() {
    StopCoroutine(settling_);
    settling_ = StartCoroutine(Settle());
}

engine::Routine VehicleProperties_CV::Settle() {
    engine::Debug::Log("Grounded StartDebugging....");
    // Grounded changes in Update alone, so this component must stay enabled until the wait is
    // over; that is why it is switched off as the last step below.
    co_await engine::WaitUntil{[this] { return Grounded; }};
    engine::Debug::Log(std::string("Grounded is true ") + (Grounded ? "True" : "False"));
    co_await engine::WaitForSeconds{kSettleSeconds};
    // The body is held before SetDriven(false) takes the wheels away, as it would otherwise have a
    // moment with nothing carrying it.
    if (Rb) Rb->SetIsKinematic(true);
    SetDriven(false);
    SetEnabled(false);
}

void VehicleProperties_CV::HighForceBrake() {
    Highbrake = true;
    if (!Rb) return;
    // One call takes off a thousandth: a speed of 20 becomes 19.98. The stop in Park therefore
    // comes from the parked drag, not from here.
    Rb->SetVelocity(Rb->velocity() * kHighBrakeKeep);
    Rb->SetAngularVelocity(Rb->angularVelocity() * kHighBrakeKeep);
}

// --- Parts switched with the driver ------------------------------------------------------

// The controller and its wheels. A parked car keeps its wheel models in
// sight: it stands on them.
void VehicleProperties_CV::SetDriven(bool on) {
    if (controller) {
        // Ends the outside control that LandFromAir may have set. When the car is driven again its
        // inputs are zeroed too, so the values held for the landing do not carry over into the
        // drive.
        controller->externalController = false;
        if (on) controller->SetInputs(0, 0, 0, 0);
        controller->SetEnabled(on);
        for (vehicle::WheelCollider* wheel : controller->wheels()) {
            if (!wheel) continue;
            wheel->SetEnabled(on);
            if (engine::Transform* model = wheel->transform().GetChild(0)) model->gameObject().SetActive(true);
        }
    }
}

void VehicleProperties_CV::SetTrafficParts(bool on) {
    // ReadyForDrive calls this with false for every car it readies; Park calls it with true for a
    // car that has a TrafficCar.
    boot::SetEnabled(GetComponent<traffic::TrafficCar>(), on);
    boot::SetEnabled(GetComponent<traffic::TrafficAI>(), on);
    boot::SetEnabled(GetComponent<traffic::TrafficAntiRoll>(), on);
}

// The shadow plane of the car at hand, which is this car when the player
// gets into it.
void VehicleProperties_CV::SetShadowPlane(bool visible) {
    engine::GameObject* car = &gameObject();
    // Showing prefers the game's CurrentCar and falls back to this car when there is none. Hiding
    // acts on this car, so parking does not take the shadow from another one.
    if (visible)
        if (GameManager* game = GameManager::Instance.get(); game && game->CurrentCar) car = game->CurrentCar.get();
    if (auto* shadow = car->GetComponent<CarShadow>(); shadow && shadow->ombrePlane)
        shadow->ombrePlane->gameObject().SetActive(visible);
}

// --- Pickups and contacts --------------------------------------------------------------

void VehicleProperties_CV::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(tags::kCheck)) {
        PassCheckpoint();
        return;
    }
    if (other.CompareTag(tags::kCoin)) PickUpCoin(other.gameObject());
}

void VehicleProperties_CV::PassCheckpoint() {
    LevelManager_CV* level = LevelManager_CV::instace.get();
    const vehicle::VehicleDashboard* dashboard =
        level && level->dashboardCanvas ? level->dashboardCanvas->GetComponent<vehicle::VehicleDashboard>() : nullptr;
    // The speed comes from the dashboard, so without one the gate pays nothing. A reading of
    // exactly 150 passes, 149 does not.
    if (!dashboard || dashboard->KMH < kCheckpointSpeed) return;
    PlayEffect();
    Invoke("offcheckpointtext", kTextSeconds);
    Pay(kPickupCoins);
}

// A coin hides as it pays, so however many of the car's colliders touch
// it on one pass it pays once; it comes back 5 s later.
void VehicleProperties_CV::PickUpCoin(engine::GameObject& coin) {
    if (!coin.activeInHierarchy()) return;
    Invoke("OffCoinsEffect", kTextSeconds);
    Pay(kPickupCoins);
    coin.SetActive(false);
    // The wait is a routine of the car, as the coin itself is inactive meanwhile. It keeps a Ref
    // to the coin rather than a plain reference, which could dangle if the coin were destroyed
    // within the 5 s.
    StartCoroutine(ShowCoinLater(&coin));
}

engine::Routine VehicleProperties_CV::ShowCoinLater(engine::Ref<engine::GameObject> coin) {
    co_await engine::WaitForSeconds{kCoinHiddenSeconds};
    boot::SetActive(coin, true);
}

void VehicleProperties_CV::Pay(int coins) {
    // The balance is stored before the display is looked for, so the player is paid even without a
    // level manager or coin bar. With 240 coins and a pickup of 10, 250 is saved and shown.
    const int balance = PrefsManager::GetCoinsValue() + coins;
    PrefsManager::SetCoinsValue(balance);
    LevelManager_CV* level = LevelManager_CV::instace.get();
    if (!level || !level->coinBar) return;
    if (auto* text = level->coinBar->GetComponentInChildren<engine::Text>()) text->SetText(std::to_string(balance));
}

void VehicleProperties_CV::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(AiCarTag)) return;
    UiManagerObject_CV* hud = UiManagerObject_CV::instance.get();
    if (!hud || !hud->Damgeui || !hud->Damgeui->policestars) return;
    engine::Image& stars = *hud->Damgeui->policestars;
    // Each new contact adds 0.2, so five collisions take an empty bar to full.
    stars.SetFillAmount(stars.fillAmount() + kWantedStep);
}

void VehicleProperties_CV::OnCollisionStay(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(AiCarTage)) return;
    // The controller is enabled by SetDriven(true) and disabled by SetDriven(false), so a parked
    // car deals no damage when something rests against it.
    if (!controller || !controller->enabled()) return;
    if (auto* enemy = collision.gameObject->GetComponentInParent<DamagManager>())
        enemy->Damage(engine::Time::timeScale() / kPushDamageDivisor);
}

// --- Effects and button hooks ---------------------------------------------------------------

void VehicleProperties_CV::PlayEffect() {
    // Passing a gate also returns the game to normal speed, whatever time scale was set before.
    engine::Time::SetTimeScale(1);
    Invoke("OffEffect", kEffectSeconds);
}

void VehicleProperties_CV::OffEffect() {}
void VehicleProperties_CV::OffCoinsEffect() {}
void VehicleProperties_CV::offcheckpointtext() {}
void VehicleProperties_CV::OnBrakeLight() {}
void VehicleProperties_CV::OffBrakeLight() {}
