#pragma once
// The 3D view behind the menu: a police car parked on a road by a few blocks,
// lit by the sun and seen by the main camera from its front-left, placed so it
// sits left of centre and the menu's buttons on the right leave it clear.

#include "engine/core/World.h"

namespace content::menu {

void BuildMenuBackdrop(engine::World& world);

}  // namespace content::menu
