#pragma once
// The synthesised clips of the game, shared by every sound manager of every
// world: a clip's samples never change once made (AudioClip.h), so sharing
// them is safe, and a reloaded first scene, a restarted world or a test costs
// no second synthesis. The clips are deferred: each is synthesised the first
// time a sound device plays it, on the device mixer's worker, so starting the
// game, a headless run or the driver synthesise nothing.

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
