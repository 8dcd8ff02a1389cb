#pragma once
// The game's sounds, synthesised from note patterns: there are no sound files.
// Each function builds a fresh clip; SoundLibrary keeps one set per world.
// Music clips are exact loops: every note ends inside the clip, and the clip
// length is a whole number of bars, so looping keeps the beat.

#include <memory>

#include "engine/audio/AudioClip.h"

namespace frontend::sounds {

inline constexpr int kSampleRate = 22050;

// A calm major-key tune, 8 bars at 120 bpm (16 s).
std::shared_ptr<engine::AudioClip> MenuMusic();
// A minor-key driving loop with drums, 8 bars at 132 bpm.
std::shared_ptr<engine::AudioClip> GameplayMusic();
// A short bright blip for buttons.
std::shared_ptr<engine::AudioClip> Click();
// A rising major fanfare.
std::shared_ptr<engine::AudioClip> LevelComplete();
// A falling chromatic phrase.
std::shared_ptr<engine::AudioClip> LevelFail();
// One tick at the start of a one-second clip: looping it ticks once a second.
std::shared_ptr<engine::AudioClip> CountdownTick();

}  // namespace frontend::sounds
