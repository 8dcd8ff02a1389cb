/*
 * Polls the game's walking or driving status each frame and, on a change, carries the selected
 * car, the dashboard and the on-foot view over to the new state. Start shuts the engines off,
 * launches the coroutine that parks the cars after a short wait, and turns the walker towards the
 * selected car. Update then compares TpsStatus with status_, so a switch made elsewhere is noticed
 * here without a callback. Apart from that, a new reset position from the level manager is passed
 * on to the cars' recovery. The level and game managers are reached through their static
 * instances, which are tested for null before use.
 */
#include "content/gameplay/OnFootCars.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/boot/SceneRefs.h"
#include "game/cameras/CV_PlayerCamera.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/VehicleProperties_CV.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleDashboard.h"
#include "platform/vehicle/VehicleRecovery.h"

namespace content::gameplay {

PATROL_REFLECT(OnFootCars) {
    type.field("cars", &OnFootCars::cars);
    type.field("dashboard", &OnFootCars::dashboard);
    type.field("onFootCamera", &OnFootCars::onFootCamera);
    type.field("walker", &OnFootCars::walker);
    type.field("doorSound", &OnFootCars::doorSound);
    type.field("doorClip", &OnFootCars::doorClip);
}

namespace {

constexpr const char* kDrivenName = "PlayerCar";
constexpr float kLookDown = 16;  // degrees of camera pitch after a switch

// Yaw is measured from +Z towards +X, hence x before z: a forward of (0, 0, 1) gives 0 degrees and
// (1, 0, 0) gives 90.
float YawOf(const engine::Vector3& forward) {
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

void OnFootCars::Start() {
    for (const auto& car : cars) {
        if (!car || !car->gameObject().activeInHierarchy()) continue;
        car->engineRunning = false;
        car->externalController = true;
        // Throttle and steering stay neutral while the last input holds the car for the settling
        // time; Park clears externalController again.
        car->SetInputs(0, 0, 0, 1);
    }
    StartCoroutine(SettleThenPark());
    FaceTheCar();
    ShowSpeed(false);
}

// The speed read-out means nothing on foot.
void OnFootCars::ShowSpeed(bool shown) {
    if (dashboard) dashboard->gameObject().SetActive(shown);
}

void OnFootCars::FaceTheCar() {
    const LevelManager_CV* level = LevelManager_CV::instace.get();
    if (!walker || !level || !level->SelectedPlayer) return;
    engine::Vector3 towards = level->SelectedPlayer->transform().position() - walker->transform().position();
    towards.y = 0;
    // Standing on the same spot as the car gives no direction to turn to, so the character keeps
    // its pose.
    if (glm::length(towards) < 0.01f) return;
    const float yaw = YawOf(towards);
    walker->transform().SetRotation(engine::math::Euler(engine::Vector3{0, yaw, 0}));
    Look(yaw, kLookDown);
}

void OnFootCars::Look(float yaw, float pitch) {
    if (!onFootCamera) return;
    CV_PlayerCamera& camera = *onFootCamera;
    // The smoothed values are set along with the raw ones, so the view does not ease over from its
    // old angle.
    camera.x = camera.xSmooth = yaw;
    camera.y = camera.ySmooth = pitch;
    // The camera's own first frame reads its look from its pose.
    camera.transform().SetRotation(engine::math::Euler(engine::Vector3{pitch, yaw, 0}));
}

// A car the player took in the meantime (named "PlayerCar" while it is
// ready for driving) is left alone.
engine::Routine OnFootCars::SettleThenPark() {
    co_await engine::WaitForSeconds{kSettleSeconds};
    for (const auto& car : cars)
        if (car && car->gameObject().activeInHierarchy() && car->gameObject().name() != kDrivenName) Park(*car);
}

void OnFootCars::Park(vehicle::VehicleController& car) {
    car.externalController = false;
    car.SetEnabled(false);
    // With its controller disabled the car no longer drives itself, and a kinematic body is not
    // moved by forces or collisions, so it stays where it settled.
    if (engine::Rigidbody* body = car.body()) body->SetIsKinematic(true);
    if (auto* properties = car.GetComponent<VehicleProperties_CV>()) {
        boot::SetActive(properties->ConeEffect, true);
        properties->SetEnabled(false);
    }
}

void OnFootCars::Update() {
    // Runs ahead of the early returns below, so reset poses are followed in frames without a
    // switch too.
    FollowResetPose();
    const GameManager* game = GameManager::Instance.get();
    if (!game || game->TpsStatus == status_) return;
    // Stored before the car is checked, so each change is handled once even when there is no
    // current car.
    status_ = game->TpsStatus;
    if (doorSound && doorClip) doorSound->PlayOneShot(doorClip);
    if (!game->CurrentCar) return;
    if (status_ == PlayerStatus::CarDriving)
        StartedDriving(*game->CurrentCar);
    else
        StartedWalking(*game->CurrentCar);
}

void OnFootCars::StartedDriving(engine::GameObject& car) {
    ShowSpeed(true);
    if (LevelManager_CV* level = LevelManager_CV::instace.get()) level->SelectedPlayer = &car;
    if (dashboard)
        if (auto* controller = car.GetComponent<vehicle::VehicleController>()) dashboard->car = controller;
}

void OnFootCars::StartedWalking(const engine::GameObject& car) {
    ShowSpeed(false);
    Look(YawOf(car.transform().forward()), kLookDown);
}

// Each reset point the car passes records the last safe pose; a car that
// falls off the map or stays on its roof is put back there.
void OnFootCars::FollowResetPose() {
    const LevelManager_CV* level = LevelManager_CV::instace.get();
    if (!level || level->LastPosition == resetPosition_) return;
    resetPosition_ = level->LastPosition;
    engine::Quaternion rotation = level->LastRotation;
    // A unit rotation has length 1 and an all-zero one has length 0, so 0.5 tells them apart; the
    // zero one is replaced by the identity.
    if (glm::length(rotation) < 0.5f) rotation = engine::Quaternion{1, 0, 0, 0};  // none recorded with it
    for (const auto& car : cars)
        if (car)
            if (auto* recovery = car->GetComponent<vehicle::VehicleRecovery>())
                recovery->SetResetPose(resetPosition_, glm::normalize(rotation));
}

}  // namespace content::gameplay
