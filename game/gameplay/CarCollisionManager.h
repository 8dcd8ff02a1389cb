#pragma once
// A bait car: the first time the player rams it while driving, it turns into
// a police car giving chase. The bait leaves the scene, a copy of the level's
// pursuit car takes its place among the pursuers, the HUD's police light
// comes on and the pursuit spawners along the route come alive.

#include "engine/core/World.h"

class CarCollisionManager : public engine::Behaviour {
    PATROL_OBJECT(CarCollisionManager, engine::Behaviour);

    bool isCarhit = false;  // this car starts a pursuit when hit

    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void StartPursuit();
};
