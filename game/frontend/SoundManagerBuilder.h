#pragma once
// Builds the game's one persistent sound manager: an object tagged
// "SoundManager" with the music channel, a child holding the effects channel,
// and every clip (synthesised once, SoundLibrary.h). The first scene calls it;
// a later call, while a manager runs, yields a copy that removes itself when it
// wakes, so the running manager stays.

#include "engine/core/World.h"

namespace frontend {

// Returns the new object. Its SoundManagerCV is reachable with GetComponent,
// except on a copy that has removed itself (SoundManagerCV::Instance() is the
// manager either way).
engine::GameObject& BuildSoundManager(engine::World& world);

}  // namespace frontend
