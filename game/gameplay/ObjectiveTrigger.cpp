/*
 * Leads both ways of finishing a marker, car entry and chain end, into one guarded Report, which
 * each enabling arms again.
 */
#include "game/gameplay/ObjectiveTrigger.h"

#include "engine/ui/Text.h"
#include "game/gameplay/CheckpointController.h"
#include "game/gameplay/GameplayServices.h"
#include "game/gameplay/LevelManager_CV.h"

PATROL_REFLECT(ObjectiveTrigger) {
    type.field("objectiveText", &ObjectiveTrigger::objectiveText);
    type.field("objectiveLine", &ObjectiveTrigger::objectiveLine);
    type.field("chain", &ObjectiveTrigger::chain);
    type.readonly("reported", &ObjectiveTrigger::reported);
    type.method("Report", &ObjectiveTrigger::Report);
}

void ObjectiveTrigger::OnEnable() {
    reported_ = false;
    if (objectiveLine && !objectiveText.empty()) objectiveLine->SetText(objectiveText);
    // Each enabling takes over the chain's callback, so of several markers sharing a chain the
    // last one enabled gets the call.
    if (chain)
        chain->onChainFinished = [self = engine::Ref<ObjectiveTrigger>(this)] {
            if (self) self->Report();
        };
}

void ObjectiveTrigger::OnTriggerEnter(engine::Collider& other) {
    if (chain || !gameplay::IsPlayerCar(other)) return;
    Report();
}

// The marker is hidden by the objective step; reporting twice in one showing
// (two colliders of one car) would skip an objective.
void ObjectiveTrigger::Report() {
    if (reported_ || !isActiveAndEnabled()) return;
    // Set before the call: if the objective step enables this marker again, the reset in OnEnable
    // must not be overwritten afterwards.
    reported_ = true;
    if (LevelManager_CV* manager = LevelManager_CV::instace.get()) manager->TaskCompleted();
}
