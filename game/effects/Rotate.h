#pragma once
// Spins its object about its own forward axis at `rotateZSpeed` degrees per
// second of game time.

#include "engine/core/World.h"

class Rotate : public engine::Behaviour {
    PATROL_OBJECT(Rotate, engine::Behaviour);

    float rotateZSpeed = 100;

    void Update() override;
};
