#pragma once
// Water: the car the player drives into it is put back at the last safe
// pose a reset point recorded (LevelManager_CV.LastPosition, LastRotation),
// at rest. Before any reset point that is the origin; an unset (all-zero)
// rotation counts as no rotation.

#include "engine/core/World.h"

class Forwater : public engine::Behaviour {
    PATROL_OBJECT(Forwater, engine::Behaviour);

    void OnTriggerEnter(engine::Collider& other) override;
};
