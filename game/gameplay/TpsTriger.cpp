/*
 * Tracks which car the character is standing next to. Entering or staying in a handle's trigger
 * runs AtHandle, which shows the get-in button, stores the car in GameManager and aims the
 * waypoint route at it. Leaving hides the button and clears the stored car, but the route keeps
 * its last target.
 */
#include "game/gameplay/TpsTriger.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/GameControl.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointContainer.h"

PATROL_REFLECT(TpsTriger) {}

void TpsTriger::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(kHandleTag)) AtHandle(other);
}

// Repeating the offer while in contact restores it if leaving one handle cleared it while another
// is still touched.
void TpsTriger::OnTriggerStay(engine::Collider& other) {
    if (other.CompareTag(kHandleTag)) AtHandle(other);
}

void TpsTriger::AtHandle(engine::Collider& handle) {
    if (GameControl* control = GameControl::manager.get()) boot::SetActive(control->getInVehicle, true);
    auto* car = handle.GetComponentInParent<vehicle::VehicleController>();
    // A handle with no vehicle above it clears the current car, so no earlier one stays selected.
    if (GameManager* game = GameManager::Instance.get()) game->CurrentCar = car ? &car->gameObject() : nullptr;
    if (!car) return;
    if (LevelManager_CV* level = LevelManager_CV::instace.get(); level && level->waypoint)
        level->waypoint->target = &car->transform();
}

void TpsTriger::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(kHandleTag)) return;
    if (GameControl* control = GameControl::manager.get()) boot::SetActive(control->getInVehicle, false);
    if (GameManager* game = GameManager::Instance.get()) game->CurrentCar = nullptr;
    engine::Debug::Log("Car Handle");
}
