#pragma once
// An objective marker's trigger: when the player's car (tag "Player") enters
// it, the current objective is reported done to the level manager
// (LevelManager_CV.TaskCompleted), once per showing of the marker. A marker
// built on a checkpoint chain reports when the chain's last gate is passed
// instead. While shown, the marker puts its `objectiveText` on the HUD's
// objective line.

#include <string>

#include "engine/core/World.h"

namespace engine {
class Text;
}
class CheckpointController;

class ObjectiveTrigger : public engine::Behaviour {
    PATROL_OBJECT(ObjectiveTrigger, engine::Behaviour);

    std::string objectiveText;                // what the player is to do here
    engine::Ref<engine::Text> objectiveLine;  // the HUD's line for it
    engine::Ref<CheckpointController> chain;  // report at the end of this chain instead of on entry

    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Report();
    bool reported() const { return reported_; }

private:
    bool reported_ = false;
};
