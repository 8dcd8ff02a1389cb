#include "game/gameplay/CarCollisionStep.h"

#include "game/gameplay/GameManager.h"
#include "game/gameplay/Playerhitcar.h"
#include "platform/vehicle/VehicleController.h"

namespace gameplay {
namespace {

// A scene without the walking switch is driven from the start.
PlayerStatus Status() {
    const GameManager* game = GameManager::Instance.get();
    return game ? game->TpsStatus : PlayerStatus::CarDriving;
}

}  // namespace

void HookCollisionStep(vehicle::VehicleController& car) {
    car.ignoreCollision = [](const engine::Collision&) { return Status() == PlayerStatus::ThirdPerson; };
    car.onCrash = [](vehicle::VehicleController& crashed, const engine::Collision&) {
        if (Status() != PlayerStatus::CarDriving) return true;
        if (!crashed.takedamege) return false;
        if (auto* health = crashed.GetComponent<Playerhitcar>()) health->Givedamge();
        return true;
    };
}

}  // namespace gameplay
