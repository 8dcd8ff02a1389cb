#pragma once
// The customisation screen over the garage, run by Payercusmaizationui and
// PayercusmaizationMangment: colour, tyre, spoiler and decal tabs; item
// buttons with selection and lock marks; buy buttons at 1000 coins; the
// purchase and not-enough-coins messages; the coin total; and the camera
// views of each part around the showroom's car. The garage's CUSTOMISE
// button opens it and its BACK button returns to the garage.
//
// Object paths the game, the driver and tests reach:
//   Customisation                            PayercusmaizationMangment, Payercusmaizationui
//   CustomiseCanvas/Customise                Cusmatizationcanvas
//   CustomiseCanvas/Customise/TopBar/{Back,Coins/Balance}
//   CustomiseCanvas/Customise/Tabs/{Colour,Tyres,Spoiler,Decals}   (child 0: Highlight)
//   CustomiseCanvas/Customise/Parts/{ColourPanel,TyrePanel,SpoilerPanel,DecalPanel}
//   .../ColourPanel/Swatches/Colour0..N, .../ColourPanel/{Next,Back,Buy}
//   .../TyrePanel/Items/Tyre0..N, .../SpoilerPanel/Items/Spoiler0..N, .../DecalPanel/Items/Decal0..N, .../Buy
//   CustomiseCanvas/Customise/{Purchased,NotEnoughCoins}
//   Showroom/CarViews/{Colour,Tyres,Spoiler,Decals}                   the camera views

#include "content/garage/PoliceCarData.h"
#include "content/garage/Showroom.h"
#include "content/menu/GarageScreens.h"

namespace content::menu {

void BuildCustomiseScreen(const ScreensBuild& build, const garage::PoliceCarCatalogue& catalogue,
                          const garage::Showroom& showroom, PlayerSelection_KT& garage);

}  // namespace content::menu
