#include "game/gameplay/Checkpoint.h"

#include "engine/physics/Collider.h"
#include "game/gameplay/GameplayServices.h"

PATROL_REFLECT(Checkpoint) {
    type.field("CheckpointActivated", &Checkpoint::CheckpointActivated);
}

void Checkpoint::OnTriggerEnter(engine::Collider& other) {
    if (!gameplay::IsPlayerCar(other)) return;
    if (CheckpointActivated) {
        // The handler may move the chain on and clear this callback while it runs.
        const auto handler = CheckpointActivated;
        handler();
    }
}
