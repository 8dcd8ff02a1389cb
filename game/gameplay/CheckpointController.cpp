/*
 * Advances the chain by callback: SetCurrentCheckpoint shows a gate and installs a handler on it,
 * and that handler calls CheckpointActivated, which raises CheckpointId and picks the next list
 * entry.
 */
#include "game/gameplay/CheckpointController.h"

PATROL_REFLECT(CheckpointController) {
    type.field("CheckpointsList", &CheckpointController::CheckpointsList);
    type.readonly("CurrentCheckpoint", &CheckpointController::current);
    type.readonly("CheckpointId", &CheckpointController::checkpointId);
    type.method("SetCurrentCheckpoint", &CheckpointController::SetCurrentCheckpoint);
    type.method("CheckpointActivated", &CheckpointController::CheckpointActivated);
}

void CheckpointController::Start() {
    if (CheckpointsList.empty()) return;
    for (const auto& checkpoint : CheckpointsList)
        if (checkpoint) checkpoint->gameObject().SetActive(false);
    CheckpointId = 0;
    SetCurrentCheckpoint(CheckpointsList[0]);
}

void CheckpointController::SetCurrentCheckpoint(engine::Ref<Checkpoint> checkpoint) {
    // Comes before the new gate is set up: if the same gate is passed in again, a later Release
    // would hide it and clear its fresh handler.
    if (CurrentCheckpoint) Release(*CurrentCheckpoint);
    CurrentCheckpoint = checkpoint;
    if (!checkpoint) return;
    // Holds a Ref and tests it when called, in case the controller is gone by the time the gate is
    // passed.
    checkpoint->CheckpointActivated = [self = engine::Ref<CheckpointController>(this)] {
        if (self) self->CheckpointActivated();
    };
    checkpoint->gameObject().SetActive(true);
}

void CheckpointController::CheckpointActivated() {
    ++CheckpointId;
    // With 3 gates, passing the last one raises the id to 3, which equals the size and ends the
    // chain.
    if (CheckpointId < static_cast<int>(CheckpointsList.size())) {
        SetCurrentCheckpoint(CheckpointsList[static_cast<size_t>(CheckpointId)]);
        return;
    }
    if (CurrentCheckpoint) Release(*CurrentCheckpoint);
    if (onChainFinished) {
        // Runs from a copy, so the listener may replace or clear onChainFinished meanwhile.
        const auto finished = onChainFinished;
        finished();
    }
}

void CheckpointController::Release(Checkpoint& checkpoint) {
    checkpoint.gameObject().SetActive(false);
    checkpoint.CheckpointActivated = nullptr;
}
