#pragma once
// The spin-and-win screen of the menu and the main menu's button that opens it.

#include "content/menu/MenuPanels.h"

namespace content::menu {

void BuildWheelScreen(const MenuBuild& build);

}  // namespace content::menu
