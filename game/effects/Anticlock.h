#pragma once
// While `rotate` is set, its local rotation is a yaw of 10 degrees per second
// of game time since start.

#include "engine/core/World.h"

class Anticlock : public engine::Behaviour {
    PATROL_OBJECT(Anticlock, engine::Behaviour);

    bool rotate = false;

    void Update() override;
};
