#include "game/gameplay/CarCollisionStep.h"

#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/Playerhitcar.h"
#include "platform/vehicle/VehicleController.h"

namespace gameplay {
namespace {

// A scene without the walking switch is driven from the start.
PlayerStatus Status() {
    const GameManager* game = GameManager::Instance.get();
    return game ? game->TpsStatus : PlayerStatus::CarDriving;
}

// Parked cars the player could take carry health too, but only the one in
// use pays for its hits (and owns the HUD's health display).
bool Driven(const vehicle::VehicleController& car) {
    const LevelManager_CV* manager = LevelManager_CV::instace.get();
    return !manager || !manager->SelectedPlayer || manager->SelectedPlayer.get() == &car.gameObject();
}

}  // namespace

void HookCollisionStep(vehicle::VehicleController& car) {
    car.ignoreCollision = [](const engine::Collision&) { return Status() == PlayerStatus::ThirdPerson; };
    car.onCrash = [](vehicle::VehicleController& crashed, const engine::Collision&) {
        if (Status() != PlayerStatus::CarDriving) return true;
        if (!crashed.takedamege) return false;
        if (!Driven(crashed)) return true;
        if (auto* health = crashed.GetComponent<Playerhitcar>()) health->Givedamge();
        return true;
    };
}

}  // namespace gameplay
