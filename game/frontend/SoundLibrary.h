#pragma once
// The synthesised clips of the game, made on first use and shared from then
// on by every sound manager of every world: a clip's samples never change
// after creation (AudioClip.h), so sharing them is safe, and a reloaded first
// scene, a restarted world or a test costs no second synthesis.

#include <memory>

#include "engine/audio/AudioClip.h"

namespace frontend {

struct SoundLibrary {
    static const SoundLibrary& Get();

    std::shared_ptr<engine::AudioClip> menuMusic;
    std::shared_ptr<engine::AudioClip> gameplayMusic;
    std::shared_ptr<engine::AudioClip> click;
    std::shared_ptr<engine::AudioClip> levelComplete;
    std::shared_ptr<engine::AudioClip> levelFail;
    std::shared_ptr<engine::AudioClip> countdownTick;
};

}  // namespace frontend
