#pragma once
// The profile picture: a PROFILE badge on the main menu showing the chosen
// picture opens a window with the picture and a CHANGE PICTURE button that
// lists the pictures to pick from (ButtonSelection). The choice is the
// profile's avatar ("player"), so the garage's profile shows it too.
//
// Object paths:
//   Canvas/Profile                                      the badge, opens the window
//   Canvas/ProfilePicture/Window/{Picture,Change,Close}
//   Canvas/ProfilePicture/Window/Pictures/Picture<0..4>  the list (hidden until Change);
//                                                        child "Chosen" marks the kept one

#include "content/menu/MenuPanels.h"

namespace content::menu {

void BuildProfilePicture(const MenuBuild& build);

}  // namespace content::menu
