/*
 * Answers two questions for triggers: what came in, and which car is meant. For the car, a
 * GameManager takes precedence whenever one exists, and LevelManager_CV is asked only in scenes
 * without it.
 */
#include "game/gameplay/IncidentTargets.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "platform/vehicle/VehicleController.h"

namespace gameplay {

bool EnteredTagged(const engine::Collider& collider, std::string_view tag) {
    if (collider.gameObject().CompareTag(tag)) return true;
    const engine::Rigidbody* body = collider.attachedRigidbody();
    return body && body->gameObject().CompareTag(tag);
}

engine::GameObject& EnteredObject(const engine::Collider& collider) {
    const engine::Rigidbody* body = collider.attachedRigidbody();
    // The body comes first, so a door or wheel collider yields the whole car; a collider without a
    // body yields its own object.
    return body ? body->gameObject() : collider.gameObject();
}

vehicle::VehicleController* DrivenCar() {
    if (const GameManager* onFoot = GameManager::Instance.get()) {
        // On foot this returns null without falling back to the level manager's car. TpsStatus
        // changes a moment after the button press, so the answer lags the visible switch by the
        // same delay.
        if (onFoot->TpsStatus != PlayerStatus::CarDriving || !onFoot->CurrentCar) return nullptr;
        return onFoot->CurrentCar->GetComponent<vehicle::VehicleController>();
    }
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    vehicle::VehicleController* car = manager ? manager->CurrentCar() : nullptr;
    return car && car->isActiveAndEnabled() ? car : nullptr;
}

vehicle::VehicleController* CarAtHand() {
    if (const GameManager* onFoot = GameManager::Instance.get())
        return onFoot->CurrentCar ? onFoot->CurrentCar->GetComponent<vehicle::VehicleController>() : nullptr;
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    return manager ? manager->CurrentCar() : nullptr;
}

}  // namespace gameplay
