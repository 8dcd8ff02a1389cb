#pragma once
// The street behind the menu: a road by a few blocks, lit by the sun. The
// showroom (content/garage/Showroom.h) stands on it with the cars and the
// camera.

#include "engine/core/World.h"

namespace content::menu {

void BuildMenuBackdrop(engine::World& world);

}  // namespace content::menu
