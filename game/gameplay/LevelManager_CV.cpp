/*
 * Keeps the level's shared references and state, which other gameplay code reaches through the
 * static `instace`. SelectedPlayer is the centre of it: free mode fills it from Players at Awake,
 * and placing, the siren, respawning and repairs all act on it. Start shows the objective after a
 * short wait, and Update scrolls the cone texture. The remaining methods are registered operations
 * that pass requests on to the HUD, the car or the level's properties, skipping whichever of these
 * is absent.
 */
#include "game/gameplay/LevelManager_CV.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/cameras/CV_PlayerCamera.h"
#include "game/gameplay/LevelProperties_KT.h"
#include "game/gameplay/SirenLights.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/damgePart.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointContainer.h"

PATROL_REFLECT(LevelManager_CV) {
    type.staticField("instace", &LevelManager_CV::instace);
    type.field("Players", &LevelManager_CV::Players);
    type.field("FirstCar", &LevelManager_CV::FirstCar);
    type.field("PoliceCarAi", &LevelManager_CV::PoliceCarAi);
    type.field("AiFolder", &LevelManager_CV::AiFolder);
    type.field("Reward", &LevelManager_CV::Reward);
    type.field("currentLevelPropertiesKT", &LevelManager_CV::currentLevelPropertiesKT);
    type.field("freeModeLevelPropertiesKT", &LevelManager_CV::freeModeLevelPropertiesKT);
    type.field("SelectedPlayer", &LevelManager_CV::SelectedPlayer);
    type.field("TPSPlayer", &LevelManager_CV::TPSPlayer);
    type.field("FreeMode", &LevelManager_CV::FreeMode);
    type.field("coinBar", &LevelManager_CV::coinBar);
    type.field("CurrentLevel", &LevelManager_CV::CurrentLevel);
    type.field("coinsCounter", &LevelManager_CV::coinsCounter);
    type.field("vehicleCamera", &LevelManager_CV::vehicleCamera);
    type.field("Tpscamera", &LevelManager_CV::Tpscamera);
    type.field("navigationCanvas", &LevelManager_CV::navigationCanvas);
    type.field("dashboardCanvas", &LevelManager_CV::dashboardCanvas);
    type.field("waypoint", &LevelManager_CV::waypoint);
    type.field("ConEffectMaterial", &LevelManager_CV::ConEffectMaterial);
    type.field("ConeEffect", &LevelManager_CV::ConeEffect);
    type.field("LastPosition", &LevelManager_CV::LastPosition);
    type.field("LastRotation", &LevelManager_CV::LastRotation);
    type.field("Siran", &LevelManager_CV::Siran);
    type.field("StopPlayer", &LevelManager_CV::StopPlayer);
    type.field("multiplaxerForConeEffect", &LevelManager_CV::multiplaxerForConeEffect);
    type.readonly("offset", &LevelManager_CV::coneOffset);
    type.method("SetTransform", &LevelManager_CV::SetTransform);
    type.method("PlaySiren", &LevelManager_CV::PlaySiren);
    type.method("HideControlAndStopPlayer", &LevelManager_CV::HideControlAndStopPlayer);
    type.method("HideControlAndStopVehicle", &LevelManager_CV::HideControlAndStopVehicle);
    type.method("Respawn", &LevelManager_CV::Respawn);
    type.method("TaskCompleted", &LevelManager_CV::TaskCompleted);
    type.method("RepairNow", &LevelManager_CV::RepairNow);
    type.method("RepairNowcoin", &LevelManager_CV::RepairNowcoin);
}

namespace {

constexpr int kSnowLevels = 1;
constexpr float kStatementDelay = 0.5f;
// The parked-car cone of a vehicle, hidden once it is the player's.
constexpr const char* kParkedCone = "ConeEffect";

void CopyPose(const engine::Transform& from, engine::Transform& to) {
    to.SetPosition(from.position());
    to.SetRotation(from.rotation());
}

}  // namespace

// --- Placing ---------------------------------------------------------------------

void LevelManager_CV::Awake() {
    // Set before the mode check, so the manager can be reached in every mode and not just in free
    // mode.
    instace = this;
    if (PrefsManager::GetGameMode() != PrefsManager::kFreeMode) return;
    PlaceFreeModeVehicle();
}

void LevelManager_CV::PlaceFreeModeVehicle() {
    boot::SetActive(FreeMode, true);
    const int number = PrefsManager::GetSelectedPlayerValue();
    // The stored number is used as an index, so it is checked first: with 5 cars only 0 to 4 pass,
    // and an empty slot is refused as well. On refusal SelectedPlayer keeps its earlier value and
    // no car is moved.
    if (number < 0 || number >= static_cast<int>(Players.size()) || !Players[static_cast<size_t>(number)]) {
        engine::Debug::LogError("LevelManager_CV: vehicle " + std::to_string(number) + " is not one of the " +
                                std::to_string(Players.size()) + " player cars");
        return;
    }
    SelectedPlayer = Players[static_cast<size_t>(number)];
    SelectedPlayer->SetActive(true);
    if (engine::Transform* cone = SelectedPlayer->transform().Find(kParkedCone)) cone->gameObject().SetActive(false);
    // A kinematic body ignores forces, so the chosen car could not drive until this is cleared.
    if (auto* body = SelectedPlayer->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
    engine::Debug::Log("ye ha2");
    if (freeModeLevelPropertiesKT)
        SetTransform(freeModeLevelPropertiesKT->TpsPosition, freeModeLevelPropertiesKT->PlayerPosition);
}

void LevelManager_CV::SetTransform(engine::Ref<engine::Transform> TpsPosition,
                                   engine::Ref<engine::Transform> PlayerPosition) {
    // Each half is independent, and a null argument leaves its objects where they are. The on-foot
    // camera starts from the very pose of the character.
    if (TpsPosition) {
        if (TPSPlayer) CopyPose(*TpsPosition, TPSPlayer->transform());
        if (Tpscamera) CopyPose(*TpsPosition, Tpscamera->transform());
    }
    // Needs SelectedPlayer to be set already, which is why free mode picks the car before it calls
    // this.
    if (PlayerPosition && SelectedPlayer) CopyPose(*PlayerPosition, SelectedPlayer->transform());
}

// --- Objective statement and cone --------------------------------------------------

void LevelManager_CV::Start() {
    StartCoroutine(PushObjectiveStatement());
}

engine::Routine LevelManager_CV::PushObjectiveStatement() {
    // Snow levels leave before the wait and never get the statement from here.
    if (PrefsManager::GetLevelMode() == kSnowLevels) co_return;
    co_await engine::WaitForSeconds{kStatementDelay};
    // Looked up after the wait, so a HUD that registers itself during that half second is still
    // found.
    UiManagerObject_CV* hud = UiManagerObject_CV::instance.get();
    if (hud && currentLevelPropertiesKT) hud->ShowObjective(currentLevelPropertiesKT->LevelStatment);
}

void LevelManager_CV::Update() {
    // Accumulates frame time, so the scroll speed does not depend on the frame rate: at a
    // multiplier of 0.5 a 0.02 s frame adds 0.01 and a full second adds 0.5. Both materials get
    // the same offset and so move in step.
    offset += engine::Time::deltaTime() * multiplaxerForConeEffect;
    if (ConEffectMaterial) ConEffectMaterial->SetMainTextureOffset({0, offset});
    if (ConeEffect) ConeEffect->SetMainTextureOffset({0, offset});
}

// --- Operations --------------------------------------------------------------------

vehicle::VehicleController* LevelManager_CV::CurrentCar() const {
    // Looked up on each call, so the result follows any change of SelectedPlayer. Callers must
    // expect null, both when no car is selected and when the object has no controller.
    return SelectedPlayer ? SelectedPlayer->GetComponent<vehicle::VehicleController>() : nullptr;
}

void LevelManager_CV::PlaySiren() {
    // The flag flips even without a car or a siren. The siren is then given the flag's value
    // instead of being toggled itself, so the two agree after each press.
    Siran = !Siran;
    if (SelectedPlayer)
        if (auto* siren = SelectedPlayer->GetComponent<SirenLights>()) siren->SetOn(Siran);
}

void LevelManager_CV::HideControlAndStopPlayer() {
    if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get()) boot::SetActive(hud->controls, false);
    // Raised even when there is no HUD to hide the controls on; nothing in this class lowers it
    // again.
    StopPlayer = true;
}

void LevelManager_CV::HideControlAndStopVehicle() {}

void LevelManager_CV::Respawn() {
    // Resets without a pose, unlike the water trigger, which passes LastPosition and LastRotation
    // to the same controller.
    if (vehicle::VehicleController* car = CurrentCar()) car->ResetCar();
}

void LevelManager_CV::TaskCompleted() {
    if (currentLevelPropertiesKT) currentLevelPropertiesKT->Nextobjective();
}

// The repair without a price: it closes the repair panel if there is one and restores the health
// either way, leaving the coin balance untouched.
void LevelManager_CV::RepairNow() {
    if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get())
        if (hud->Damgeui) boot::SetActive(hud->Damgeui->repairepenel, false);
    RestoreHealth();
}

void LevelManager_CV::RepairNowcoin() {
    const int balance = PrefsManager::GetCoinsValue();
    UiManagerObject_CV* hud = UiManagerObject_CV::instance.get();
    damgePart* damage = hud ? hud->Damgeui.get() : nullptr;
    // The balance must exceed the price. One equal to it opens the no-cash panel and changes
    // nothing else, so a paid repair leaves at least one coin.
    if (balance <= kRepairPrice) {
        if (damage) boot::SetActive(damage->nocashpanel, true);
        return;
    }
    // The new balance comes from the value read at the top, so the check and the charge use the
    // same number.
    PrefsManager::SetCoinsValue(balance - kRepairPrice);
    if (damage) boot::SetActive(damage->repairepenel, false);
    RestoreHealth();
}

// The car's health lives with its damage component, reached by name so the
// repair works whichever damage model the car carries.
void LevelManager_CV::RestoreHealth() {
    if (!SelectedPlayer) return;
    // Both names are plain strings resolved at run time. Renaming the component or its ResetHealth
    // operation would not fail to compile, so these strings have to be changed along with them. A
    // car without the component is left as it is.
    if (engine::Component* health = SelectedPlayer->GetComponent("Playerhitcar"))
        health->GetType().Call(*health, "ResetHealth", {});
}
