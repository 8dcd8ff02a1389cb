#pragma once
// The menu's rate-us panel: five stars (RateUsHandler), a button to rate on
// the store and one to answer later. It opens by itself whenever the menu
// starts (PromoAdsRemove) once the player has finished a level and until they
// have rated; the main menu's RATE US button counts as rating.
//
// Object paths:
//   Canvas/RateUsPanel/Window/Stars/Star<1..5>   (child "Lit": the star's light)
//   Canvas/RateUsPanel/Window/{RateOnStore,Later}
//   RateUsReview                                 starts the in-app review

#include "content/menu/MenuPanels.h"

namespace content::menu {

void BuildRateUsPanel(const MenuBuild& build);

}  // namespace content::menu
