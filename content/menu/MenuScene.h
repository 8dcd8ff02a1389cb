#pragma once
// The menu scene "MenuScene_KT": the main menu with its settings, exit, mode
// and reward panels over the showroom of police cars on a street, the garage
// and level-selection screens (GarageScreens.h), the daily-rewards panel, the
// scene loader, and the sound manager (a copy that removes itself when the
// splash's manager already runs).
//
// Object paths the game, the driver and tests reach:
//   MainMenu                       MainMenu_KT, Main_Menu_Script_Only
//   Canvas/TopBar/Coins            the balance (MainMenu_KT.CoinText)
//   Canvas/TopBar/Settings, Canvas/TopBar/Exit
//   Canvas/MainButtons/{Play,Garage,Levels,DailyReward,MoreGames,RateUs}
//   Canvas/Terms
//   Canvas/ModeSelection/Window/{FreeRoam,Challenge,Back}
//   Canvas/Modes/Window/{Normal,Snow,Desert,Stunt,Drift,Chase,Back}  (child 0: Lock)
//   Canvas/Settings/Window/{Quality,Controls,Volume}/...  and .../Back
//   Canvas/ExitDialog/Window/{Yes,No}
//   Canvas/Rewarded/Message
//   Canvas/DailyRewards/Panel, SceneLoader
//   Showroom/...                   the cars and cameras (content/garage/Showroom.h)

#include <string_view>

#include "engine/core/World.h"

namespace content {

inline constexpr std::string_view kMenuSceneName = "MenuScene_KT";

void BuildMenuScene(engine::World& world);

}  // namespace content
