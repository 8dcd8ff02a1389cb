#pragma once
// Turns its object about the vertical axis at 100 degrees per second of game
// time, from the Euler angles it had on its first frame.

#include "engine/core/World.h"

class Rotatee : public engine::Behaviour {
    PATROL_OBJECT(Rotatee, engine::Behaviour);

    engine::Vector3 angle{0};

    void Start() override;
    void Update() override;
};
