#pragma once
// Marks a scene's wish for other music: a clip and a volume set in the scene.
// It acts on nothing when enabled or disabled; the sound manager's callers
// choose the music.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

class ChangeBGMusic : public engine::Behaviour {
    PATROL_OBJECT(ChangeBGMusic, engine::Behaviour);

    std::shared_ptr<engine::AudioClip> music;
    float volume = 1;
};
