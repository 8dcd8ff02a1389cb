#pragma once
// What the two typewriter texts share: when enabled, the text the object's own
// element holds is typed into `objectiveText` with a `ticksound` one-shot on
// the object's own sound source after each letter. A typing cut short by
// disabling leaves the whole statement in place (unless the text was set
// meanwhile), so the next enabling types it again in full rather than the
// part shown so far.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "game/effects/Typewriter.h"

namespace engine {
class Text;
}

class TypewriterText : public engine::Behaviour {
    PATROL_OBJECT(TypewriterText, engine::Behaviour);

    engine::Ref<engine::Text> objectiveText;
    std::shared_ptr<engine::AudioClip> ticksound;

    void OnEnable() override;
    void OnDisable() override;
    engine::Routine TextSteps(std::string ObjectiveStatments);

protected:
    explicit TypewriterText(effects::TypewriterPace pace) : pace_(pace) {}

private:
    effects::TypewriterPace pace_;
    engine::RoutineId typing_ = 0;
    std::string statement_;  // being typed
    bool typed_ = true;
};
