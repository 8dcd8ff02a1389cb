#pragma once
// A chain of checkpoint gates shown one at a time: on its first enabled frame
// every gate is hidden and the first is shown; passing the current gate shows
// the next, and passing the last hides it. Finishing reports nothing further.

#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "game/gameplay/Checkpoint.h"

class CheckpointController : public engine::Behaviour {
    PATROL_OBJECT(CheckpointController, engine::Behaviour);

    std::vector<engine::Ref<Checkpoint>> CheckpointsList;
    // Runs once the last gate is passed (an objective built on the chain listens).
    std::function<void()> onChainFinished;

    void Start() override;
    void SetCurrentCheckpoint(engine::Ref<Checkpoint> checkpoint);
    void CheckpointActivated();

    engine::Ref<Checkpoint> current() const { return CurrentCheckpoint; }
    int checkpointId() const { return CheckpointId; }

private:
    void Release(Checkpoint& checkpoint);

    engine::Ref<Checkpoint> CurrentCheckpoint;
    int CheckpointId = 0;
};
