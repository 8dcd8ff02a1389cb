#pragma once
// The coin store: a STORE button beside the balance opens a window of three
// tabs, video offers (StoreScript), free coins for one advert each (IapPanel)
// and big bundles of videos.
//
// Object paths:
//   Canvas/TopBar/Store                             opens it
//   Canvas/Store/Window/Tabs/{Offers,Free,Bundles}  StoreScript.StoreButtons 0..2
//   Canvas/Store/Window/{Offers,Free,Bundles}       the pages (the tab marks)
//   Canvas/Store/Window/Offers/Offer<N>/{Reward,Count,Watch}   (N = offer number)
//   Canvas/Store/Window/Free/{Coins500,Coins1000}/Watch, Free/LuckySpin/Open (the coin spinner)
//   Canvas/Store/Window/Close

#include "content/menu/MenuPanels.h"

namespace content::menu {

void BuildStorePanel(const MenuBuild& build);

}  // namespace content::menu
