#pragma once
// The garage and level-selection screens of the menu scene, run by
// PlayerSelection_KT and LevelSelection_KT. Their buttons bind to the
// operations by name, as a scene file would; every car, price and stat comes
// from police_cars.json and every level count from levels.json.
//
// Object paths the game, the driver and tests reach:
//   PlayerSelection                       PlayerSelection_KT, IapPanel (rewarded buttons)
//   GarageCanvas/Garage                   MainNextBack: the browse arrows and the car's details
//   GarageCanvas/Garage/{Previous,Next}   backBtn, nextBtn
//   GarageCanvas/Garage/TopBar/{Back,Profile,Coins}
//   GarageCanvas/Garage/Info/{Name,Lock,PriceTag/Price,Stats/Stat0..3/Bar}
//   GarageCanvas/Garage/Info/{Buy,TestDrive,Customise,Play}
//   GarageCanvas/{NotCash,Success,Profile,RemotePanel}/Window/...
//   GarageCanvas/ConfirmBuy/Window/{Question,Balance,Yes,No}  asked by Info/Buy
//   OverlayCanvas/{FakeLoading,AdBreak}   shown above every screen
//   GarageLoading, LevelLoading           each holds a scene loader (LOADING, loading)
//   LevelCanvas                           levelSelectionCanvas, with LevelSelection_KT
//   LevelCanvas/TopBar/{Back,Coins}
//   LevelCanvas/Modes/Window/{Normal,Snow,Desert,Stunt,Drift,Chase,FreeRoam}  (child 0: Lock)
//   LevelCanvas/{Normal,Snow,Desert,Drift}Levels/Window/Level1..N
//   LevelCanvas/TopBar/Back               LevelScreenBack: a level panel, then the screen

#include <string>
#include <vector>

#include "content/garage/LevelData.h"
#include "content/garage/PoliceCarData.h"
#include "content/garage/Showroom.h"
#include "engine/core/World.h"

class PlayerSelection_KT;

namespace content::menu {

struct ScreensBuild {
    engine::World& world;
    engine::GameObject& menuCanvas;  // the main menu's
    engine::Transform& overlays;     // a canvas above every screen
};

// The garage canvas and PlayerSelection_KT over the showroom's cars.
PlayerSelection_KT& BuildGarageScreen(const ScreensBuild& build, const garage::PoliceCarCatalogue& catalogue,
                                      const garage::Showroom& showroom);
// The level-selection canvas; hands it to `garage` as levelSelectionCanvas.
void BuildLevelSelectionScreen(const ScreensBuild& build, const std::vector<garage::LevelModeSpec>& modes,
                               PlayerSelection_KT& garage);

// Garage dialogs, each a hidden modal under `canvas`, wired into `garage`.
void BuildGarageDialogs(engine::World& world, engine::Transform& canvas, PlayerSelection_KT& garage);
// The buy button's question, naming the car, its price and the balance.
void BuildPurchaseDialog(engine::World& world, engine::Transform& canvas, PlayerSelection_KT& garage,
                         const std::vector<std::string>& carNames);
void BuildProfilePanel(engine::World& world, engine::Transform& canvas, engine::GameObject& openButton);

}  // namespace content::menu
