#pragma once
// Off the roads a player drives straight at a target in sight. The way is
// clear when nothing but ground one may drive on (the map's drivable
// surfaces, a ramp) lies between, anywhere across the car's width, and no
// hazard a player is warned off (a zone that fails the level, water) short
// of the target; cars and props that move aside do not count.

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace autoplay {

bool StraightWayIsClear(engine::World& world, const engine::Vector3& from, const engine::Vector3& to);

}  // namespace autoplay
