#include "game/gameplay/Forwater.h"

#include "game/gameplay/GameplayServices.h"
#include "game/gameplay/IncidentTargets.h"
#include "game/gameplay/LevelManager_CV.h"
#include "platform/vehicle/VehicleController.h"

PATROL_REFLECT(Forwater) {}

namespace {

// An all-zero quaternion is no rotation at all; putting a body in it would
// fill its transform with NaNs.
engine::Quaternion UsableRotation(const engine::Quaternion& q) {
    const bool unset = q.x == 0 && q.y == 0 && q.z == 0 && q.w == 0;
    return unset ? engine::Quaternion{1, 0, 0, 0} : q;  // (w, x, y, z)
}

}  // namespace

void Forwater::OnTriggerEnter(engine::Collider& other) {
    if (!gameplay::IsPlayerCar(other)) return;
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    vehicle::VehicleController* car = gameplay::DrivenCar();
    if (!manager || !car) return;
    car->ResetCar(manager->LastPosition, UsableRotation(manager->LastRotation));
}
