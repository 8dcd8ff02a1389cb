#pragma once
// One gate of a checkpoint chain: the player's car (tag "Player") entering
// its trigger invokes `CheckpointActivated` when it is set.

#include <functional>

#include "engine/core/World.h"

class Checkpoint : public engine::Behaviour {
    PATROL_OBJECT(Checkpoint, engine::Behaviour);

    std::function<void()> CheckpointActivated;

    void OnTriggerEnter(engine::Collider& other) override;
};
