#include "content/menu/MenuScene.h"

#include "content/garage/LevelData.h"
#include "content/garage/PoliceCarData.h"
#include "content/garage/Showroom.h"
#include "content/menu/CustomiseScreen.h"
#include "content/menu/GarageScreens.h"
#include "content/menu/MenuBackdrop.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/ProfilePicture.h"
#include "content/menu/PromoTiles.h"
#include "content/menu/RateUsPanel.h"
#include "content/menu/StorePanel.h"
#include "content/menu/WheelScreen.h"
#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPanel.h"
#include "game/boot/DailyRewardsDouble.h"
#include "game/boot/PrefsManager.h"
#include "game/frontend/ChosenCar.h"
#include "game/frontend/LevelSelection_KT.h"
#include "game/frontend/LevelSetChoice.h"
#include "game/frontend/MainMenu_KT.h"
#include "game/frontend/Main_Menu_Script_Only.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "game/frontend/SoundManagerBuilder.h"
#include "platform/sceneloader/SceneLoaderBuilder.h"
#include "platform/services/DailyRewards.h"

namespace content {
namespace {

// The menu stands on the player's own car, and plays with it.
int ChosenOwnedCar() {
    const int car = ChosenCar::OwnedChoice();
    PrefsManager::SetSelectedPlayerValue(car);
    return car;
}

engine::Button& ButtonAt(engine::Transform& root, std::string_view path) {
    return *root.Find(path)->gameObject().GetComponent<engine::Button>();
}

// The menu's free-roam buttons record their variant on level selection's
// FreeRoamStart, and the garage's PLAY then starts that drive directly.
void WireFreeRoam(engine::Transform& menuCanvas, PlayerSelection_KT& garage) {
    engine::GameObject& levels = *garage.levelSelectionCanvas;
    const std::pair<const char*, const char*> choices[] = {
        {"ModeSelection/Window/FreeRoam", "city"}, {"Modes/Window/Stunt", "stunt"}, {"Modes/Window/Chase", "chase"}};
    for (const auto& [path, variant] : choices)
        ui::BindCall(ButtonAt(menuCanvas, path), levels, "FreeRoamStart", "Choose", engine::Value(variant));
    ui::BindCall(*garage.Play, levels, "FreeRoamStart", "DriveIfChosen");
    engine::Transform& garageScreen = garage.MainNextBack->transform();
    engine::Button& leave = ButtonAt(garageScreen, "TopBar/Back");
    ui::BindCall(leave, levels, "FreeRoamStart", "Forget");
    // Left on a locked car, the showroom goes back to the player's own.
    auto& chosen = *garage.gameObject().AddComponent<ChosenCar>();
    ui::BindCall(leave, chosen.gameObject(), "ChosenCar", "ShowOwned");
}

// The menu's level-set buttons carry their set to level selection, which
// then opens that set's levels instead of asking for a set again.
void WireLevelSets(engine::Transform& menuCanvas, PlayerSelection_KT& garage) {
    engine::GameObject& levels = *garage.levelSelectionCanvas;
    auto& choice = *levels.AddComponent<LevelSetChoice>();
    choice.levelSelection = levels.GetComponent<LevelSelection_KT>();
    const std::pair<const char*, int> sets[] = {
        {"Modes/Window/Normal", 0}, {"Modes/Window/Snow", 1}, {"Modes/Window/Desert", 2}, {"Modes/Window/Drift", 3}};
    for (const auto& [path, set] : sets) {
        engine::Button& button = ButtonAt(menuCanvas, path);
        ui::BindCall(button, levels, "LevelSetChoice", "Choose", engine::Value(set));
        // The snow set skips the garage: level selection is up already.
        ui::BindCall(button, levels, "LevelSetChoice", "OpenIfChosen");
    }
    ui::BindCall(*garage.Play, levels, "LevelSetChoice", "OpenIfChosen");
    ui::BindCall(ButtonAt(garage.MainNextBack->transform(), "TopBar/Back"), levels, "LevelSetChoice", "Forget");
}

}  // namespace

void BuildMenuScene(engine::World& world) {
    // The splash's manager normally runs already and this copy removes
    // itself; started straight in the menu, the copy becomes the manager.
    frontend::BuildSoundManager(world);
    menu::BuildMenuBackdrop(world);
    const garage::PoliceCarCatalogue cars = garage::LoadPoliceCars();
    const garage::Showroom showroom = garage::BuildShowroom(world, cars, ChosenOwnedCar());

    engine::GameObject& menuObject = world.CreateGameObject("MainMenu");
    auto& mainMenu = *menuObject.AddComponent<MainMenu_KT>();
    menuObject.AddComponent<Main_Menu_Script_Only>();

    engine::Canvas& canvas = ui::MakeCanvas(world, "Canvas");
    const menu::MenuBuild build{world, menuObject, mainMenu, canvas.transform()};
    // Later siblings draw on top and take presses first: the panels come
    // after the buttons they cover, the daily rewards last.
    menu::BuildTopBar(build);
    engine::Button& dailyRewardButton = menu::BuildMainButtons(build);
    menu::BuildPromoTiles(build);
    menu::BuildRewardedMessage(build);
    menu::BuildModeSelectionPanel(build);
    menu::BuildModesPanel(build);
    menu::BuildSettingsPanel(build);
    menu::SetModalCancel(*canvas.transform().Find("Settings/Window"),
                         *canvas.transform().Find("Settings/Window/Back")->gameObject().GetComponent<engine::Button>());
    menu::BuildExitDialog(build);
    menu::BuildWheelScreen(build);
    menu::BuildStorePanel(build);
    menu::BuildProfilePicture(build);
    menu::BuildRateUsPanel(build);

    engine::Canvas& overlays = ui::MakeCanvas(world, "OverlayCanvas", 5);
    const menu::ScreensBuild screens{world, canvas.gameObject(), overlays.transform()};
    PlayerSelection_KT& garageScreen = menu::BuildGarageScreen(screens, cars, showroom);
    menu::BuildCustomiseScreen(screens, cars, showroom, garageScreen);
    menu::BuildLevelSelectionScreen(screens, garage::LoadLevelModes(), garageScreen);
    WireFreeRoam(canvas.transform(), garageScreen);
    WireLevelSets(canvas.transform(), garageScreen);
    menu::BuildCoinGainFlyer(world, overlays.transform(),
                             {mainMenu.CoinText, garageScreen.coinText, garageScreen.ls_cointext});

    services::DailyRewards& rewards = services::BuildDailyRewardsPanel(world, &canvas.transform());
    mainMenu.dailyRewards = &rewards;
    // "Claim x2" asks for the rewarded advert that doubles the claim.
    rewards.gameObject().AddComponent<DailyRewardsDouble>();
    ui::BindCall(dailyRewardButton, rewards.gameObject(), "DailyRewards", "OpenPanel");
    // The rewards panel is a modal of its own: Esc closes it.
    rewards.panel->AddComponent<engine::UiPanel>();
    menu::SetCancel(*rewards.panel,
                    *rewards.panel->transform().Find("Window/Close")->gameObject().GetComponent<engine::Button>());

    menu::AddLoaderAds(sceneloader::BuildSceneLoader(world, nullptr));
}

}  // namespace content
