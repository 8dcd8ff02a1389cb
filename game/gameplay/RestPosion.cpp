#include "game/gameplay/RestPosion.h"

#include "engine/core/Transform.h"
#include "game/gameplay/GameplayServices.h"
#include "game/gameplay/IncidentTargets.h"
#include "game/gameplay/LevelManager_CV.h"

PATROL_REFLECT(RestPosion) {}

void RestPosion::OnTriggerEnter(engine::Collider& other) {
    if (!gameplay::IsPlayerCar(other)) return;
    gameObject().SetActive(false);
    Record(other);
}

void RestPosion::OnTriggerExit(engine::Collider& other) {
    if (!gameplay::IsPlayerCar(other)) return;
    gameObject().SetActive(true);
    Record(other);
}

// The pose of the car's body rather than of the part that touched, so the
// car is put back upright where it was.
void RestPosion::Record(const engine::Collider& car) {
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    if (!manager) return;
    const engine::Transform& pose = gameplay::EnteredObject(car).transform();
    manager->LastPosition = pose.position();
    manager->LastRotation = pose.rotation();
}
