#pragma once
// A drift level's objective: a drift pad round this object's position, done
// once the drifts banked on the pad while it is shown add up to
// `targetPoints`; reported to the level manager
// (LevelManager_CV.TaskCompleted) once per showing. A drift counts when the
// car that banked it is within `padRadius` (on the ground plane) at the
// moment it banks. While shown it keeps the HUD's objective line on its text
// and the points banked so far.

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
class Text;
}
class DriftPhysics;

class DriftObjective : public engine::Behaviour {
    PATROL_OBJECT(DriftObjective, engine::Behaviour);

    std::string objectiveText;                // what the player is to do
    int targetPoints = 500;                   // banked drift points that complete it
    float padRadius = 40;                     // metres round this object
    engine::Ref<engine::Text> objectiveLine;  // the HUD's line for it

    void OnEnable() override;
    void Update() override;

    int bankedPoints() const { return banked_; }  // on the pad since it was shown
    bool reported() const { return reported_; }

private:
    struct Scorer {
        engine::Ref<DriftPhysics> scorer;
        int lastTotal = 0;
    };
    bool OnPad(const DriftPhysics& scorer) const;
    void ShowProgress();

    std::vector<Scorer> scorers_;
    int banked_ = 0;
    int shown_ = -1;  // the progress on the line now
    bool reported_ = false;
};
