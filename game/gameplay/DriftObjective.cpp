/*
 * Watches the running totals of the drift scorers and adds up their increases, so DriftPhysics
 * needs no knowledge of objectives. OnEnable takes a starting total for each scorer, and Update
 * compares against it, moves it forward and reports completion.
 */
#include "game/gameplay/DriftObjective.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/effects/Utils.h"
#include "game/gameplay/DriftPhysics.h"
#include "game/gameplay/LevelManager_CV.h"

PATROL_REFLECT(DriftObjective) {
    type.field("objectiveText", &DriftObjective::objectiveText);
    type.field("targetPoints", &DriftObjective::targetPoints);
    type.field("padRadius", &DriftObjective::padRadius);
    type.field("objectiveLine", &DriftObjective::objectiveLine);
    type.readonly("bankedPoints", &DriftObjective::bankedPoints);
    type.readonly("reported", &DriftObjective::reported);
}

// The scorers are found once per showing: the player cars are all built with
// the scene, and the one the player drives may change while it is shown.
void DriftObjective::OnEnable() {
    // Drops the previous showing's entries; fresh starting totals keep points banked before this
    // showing out of the count.
    scorers_.clear();
    for (DriftPhysics* scorer : world().FindObjectsOfType<DriftPhysics>(true))
        scorers_.push_back({scorer, scorer->driftPointTotal});
    banked_ = 0;
    reported_ = false;
    ShowProgress();
}

void DriftObjective::Update() {
    for (Scorer& entry : scorers_) {
        if (!entry.scorer) continue;
        const int total = entry.scorer->driftPointTotal;
        if (total > entry.lastTotal && OnPad(*entry.scorer)) banked_ += total - entry.lastTotal;
        // Moved forward off the pad as well. If a total goes from 300 to 450 away from the pad and
        // then to 500 on it, 50 points count, not 200.
        entry.lastTotal = total;
    }
    if (banked_ != shown_) ShowProgress();
    if (reported_ || banked_ < targetPoints) return;
    // Set before the call, so a later frame cannot report the same showing again.
    reported_ = true;
    if (LevelManager_CV* manager = LevelManager_CV::instace.get()) manager->TaskCompleted();
}

bool DriftObjective::OnPad(const DriftPhysics& scorer) const {
    engine::Vector3 offset = scorer.transform().position() - transform().position();
    // Height is dropped, so a car above or below the pad's centre is judged by its ground distance
    // alone.
    offset.y = 0;
    return glm::length(offset) <= padRadius;
}

void DriftObjective::ShowProgress() {
    shown_ = banked_;
    if (!objectiveLine) return;
    // The figure is capped at the target: 620 banked out of 500 reads as 500 / 500.
    objectiveLine->SetText(objectiveText + "  " + Utils::FormatSpaceNumber(std::min(banked_, targetPoints)) + " / " +
                           Utils::FormatSpaceNumber(targetPoints));
}
