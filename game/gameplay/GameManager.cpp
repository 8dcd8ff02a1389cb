/*
 * Switches the player between walking and driving as two coroutines with the same shape. Before
 * the wait they raise the blank image, prepare or release the car, swap cameras and controls and
 * signal the new status; after it they set TpsStatus and retarget the navigation. Update reads
 * TpsStatus to place the traffic centre, and gameplay::DrivenCar reads it to decide whether a car
 * is being driven. The blank image is taken down separately, by a delayed call to offimage.
 */
#include "game/gameplay/GameManager.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/boot/Interstitials.h"
#include "game/boot/SceneRefs.h"
#include "game/cameras/CV_PlayerCamera.h"
#include "game/gameplay/DriftPhysics.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/Playerhitcar.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/VehicleProperties_CV.h"
#include "platform/navigation/Minimap.h"
#include "platform/navigation/NavigationHud.h"
#include "platform/vehicle/VehicleCamera.h"

PATROL_REFLECT(GameManager) {
    type.staticField("Instance", &GameManager::Instance);
    type.staticReadonly("OnVehicleInteraction", [] { return static_cast<int>(OnVehicleInteraction.size()); });
    type.field("TpsStatus", &GameManager::TpsStatus);
    type.field("TPSPlayer", &GameManager::TPSPlayer);
    type.field("VehicleCamera", &GameManager::VehicleCamera);
    type.field("TpsCamera", &GameManager::TpsCamera);
    type.field("CurrentCar", &GameManager::CurrentCar);
    type.field("TrafficSpawn", &GameManager::TrafficSpawn);
    type.field("canvasController", &GameManager::canvasController);
    type.field("mapPath", &GameManager::mapPath);
    type.field("Line", &GameManager::Line);
    type.field("_hud", &GameManager::_hud);
    type.field("AllPoints", &GameManager::AllPoints);
    type.method("GetInVehicle", &GameManager::GetInVehicle);
    type.method("GetOutVehicle", &GameManager::GetOutVehicle);
    type.method("offimage", &GameManager::offimage);
    type.method("onPoints", &GameManager::onPoints);
    type.method("offPoints", &GameManager::offPoints);
    type.method("formapwork", &GameManager::formapwork);
}

namespace {

// A car without the part is left as it is, so the switches work with cars that carry only some of
// these components.
template <class Part>
void SetPartEnabled(engine::GameObject& car, bool enabled) {
    if (auto* part = car.GetComponent<Part>()) part->SetEnabled(enabled);
}

// Upright, turned about the vertical axis only; from the forward axis, so a
// car on its nose or side still gives a heading.
engine::Quaternion Heading(const engine::Vector3& forward) {
    // The sideways part comes first, so yaw is measured from +z towards +x: forward (0, 0, 1)
    // gives 0 degrees and (1, 0, 0) gives 90. The y component is ignored; a forward axis pointing
    // straight up has no heading and comes out as 0.
    const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    return engine::math::Euler(engine::Vector3{0, yaw, 0});
}

void SetActive(const engine::Ref<engine::Transform>& root, bool active) {
    if (root) root->gameObject().SetActive(active);
}

}  // namespace

void GameManager::Awake() {
    Instance = this;
}

void GameManager::Start() {
    if (TPSPlayer) PointNavigationAt(TPSPlayer->transform(), false);
}

void GameManager::Update() {
    if (!TrafficSpawn) return;
    // The choice follows TpsStatus, not the cameras' active state, so the centre moves to the
    // other camera only once the delayed status change has happened.
    const engine::Ref<engine::Transform>& camera = TpsStatus == PlayerStatus::CarDriving ? VehicleCamera : TpsCamera;
    if (camera) TrafficSpawn->SetPosition(camera->position());
}

void GameManager::GetInVehicle() {
    GetInSequence();
}

void GameManager::GetOutVehicle() {
    GetOutSequence();
}

engine::Task GameManager::GetInSequence() {
    // The coroutine keeps its own reference, so a CurrentCar replaced during the wait does not
    // change which car this switch finishes with.
    const engine::Ref<engine::GameObject> car = CurrentCar;
    if (!car) co_return;
    boot::LoadInterstitialUnlessPending();
    ShowBlankImage();
    if (auto* body = car->GetComponent<engine::Rigidbody>()) body->SetAngularDrag(kCarAngularDrag);
    auto* properties = car->GetComponent<VehicleProperties_CV>();
    // A car without VehicleProperties_CV cannot be driven. The view and the status stay on foot,
    // and the blank image raised above still goes away through its own timer.
    if (!properties) co_return;
    properties->SetEnabled(true);
    SetPartEnabled<Playerhitcar>(*car, true);
    SetPartEnabled<DriftPhysics>(*car, true);
    // The parts are enabled before they are told to get ready, and the view changes only after the
    // car has been prepared.
    properties->VehicleReadyForDrive();
    if (auto* drift = car->GetComponent<DriftPhysics>()) drift->Awakewhenicall();
    SwitchView(true);
    // Listeners run before TpsStatus changes, so they must use the status passed to them; reading
    // TpsStatus here still gives the old one. Getting out signals in the same order.
    OnVehicleInteraction.Invoke(PlayerStatus::CarDriving);
    co_await engine::Delay{kStatusDelayMs};
    TpsStatus = PlayerStatus::CarDriving;
    // Checked again because the car may have gone during the wait, and its transform is
    // dereferenced below.
    if (!car) co_return;
    if (LevelManager_CV* level = LevelManager_CV::instace.get(); level && level->vehicleCamera)
        level->vehicleCamera->SetTarget(&car->transform());
    PointNavigationAt(car->transform(), true);
}

engine::Task GameManager::GetOutSequence() {
    // The car is optional here. Without one, or without its properties, the view, the signal and
    // the status still return to walking and the character reappears where it was left.
    const engine::Ref<engine::GameObject> car = CurrentCar;
    ShowBlankImage();
    SwitchView(false);
    VehicleProperties_CV* properties = car ? car->GetComponent<VehicleProperties_CV>() : nullptr;
    if (properties) {
        // The car disables its own VehicleProperties_CV once it is parked: a
        // car left in mid-air still needs its ground check to settle.
        properties->GetOutVehicle();
        SetPartEnabled<DriftPhysics>(*car, false);
        SetPartEnabled<Playerhitcar>(*car, false);
    }
    if (properties && properties->TpsPosition && TPSPlayer) {
        const engine::Transform& exit = *properties->TpsPosition;
        TPSPlayer->transform().SetPositionAndRotation(exit.position(), Heading(exit.forward()));
    }
    OnVehicleInteraction.Invoke(PlayerStatus::ThirdPerson);
    co_await engine::Delay{kStatusDelayMs};
    TpsStatus = PlayerStatus::ThirdPerson;
    if (TPSPlayer) PointNavigationAt(TPSPlayer->transform(), false);
}

void GameManager::ShowBlankImage() {
    if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get()) boot::SetActive(hud->blankimage, true);
    // offimage is called by its name, so renaming the method means changing this string and its
    // registration too. The 0.5 s is ten times the 50 ms status wait, which leaves room for the
    // status and the navigation to change behind the image.
    Invoke("offimage", kBlankSeconds);
}

// Driving shows the follow camera and the driving controls; walking the
// character, its camera and the on-foot controls.
void GameManager::SwitchView(bool driving) {
    boot::SetActive(TPSPlayer, !driving);
    SetActive(TpsCamera, !driving);
    SetActive(VehicleCamera, driving);
    if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get()) {
        boot::SetActive(hud->controls, driving);
        boot::SetActive(hud->TpsControle, !driving);
    }
}

// Gives the minimap and the navigation HUD the same body to follow; either may be absent. The
// HUD's camera differs by case: driving without a VehicleCamera clears it, while on foot without a
// level manager or its Tpscamera the previous camera stays.
void GameManager::PointNavigationAt(engine::Transform& body, bool driving) {
    if (canvasController) canvasController->playerTransform = &body;
    if (!_hud) return;
    _hud->playerController = &body;
    if (driving) {
        _hud->playerCamera =
            VehicleCamera ? VehicleCamera->gameObject().GetComponentInChildren<engine::Camera>(true) : nullptr;
    } else if (LevelManager_CV* level = LevelManager_CV::instace.get(); level && level->Tpscamera) {
        _hud->playerCamera = level->Tpscamera->GetComponent<engine::Camera>();
    }
}

void GameManager::offimage() {
    if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get()) boot::SetActive(hud->blankimage, false);
}

void GameManager::onPoints() {
    SetPoints(true);
}

void GameManager::offPoints() {
    SetPoints(false);
}

void GameManager::SetPoints(bool active) {
    for (const auto& point : AllPoints) boot::SetActive(point, active);
}

void GameManager::formapwork() {}
