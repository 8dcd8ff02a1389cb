#pragma once
// `patrol --headless`, and the fallback without a display: the game's loop on
// the real clock with no window and no sound.

#include "engine/core/World.h"

namespace app::window {

class StopSignal;

// Runs frames until the game quits, a stop signal comes or `seconds` of real
// time have passed (0: no limit); then quits the world, committing the store.
int RunHeadless(engine::World& world, const StopSignal& stop, double seconds);

}  // namespace app::window
