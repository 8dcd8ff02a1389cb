#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "content/menu/GarageScreens.h"
#include "content/menu/LevelScreenBack.h"
#include "content/menu/LockOverlay.h"
#include "content/menu/MenuPanels.h"
#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/IapPanel.h"
#include "game/frontend/FreeRoamStart.h"
#include "game/frontend/LevelLockingChecker.h"
#include "game/frontend/LevelSelection_KT.h"
#include "game/frontend/LockingManager_KT.h"
#include "game/frontend/ModeLock.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "platform/sceneloader/SceneLoaderBuilder.h"

namespace content::menu {
namespace {

using engine::Vector2;
namespace palette = ui::palette;

// The mode panel's buttons. Drift opens level mode 3 through ModeSelected(3),
// which shows Levels[3]; stunt, chase and free roam start free roaming in
// their variant (FreeRoamStart.h).
enum class Lock { None, ByProgress, ByRewardFlag };
struct ModeButton {
    const char* name;
    const char* label;
    const char* operation;  // of LevelSelection_KT
    int argument;           // -1: none
    Lock lock;
    int requiredLevel;     // "UNLOCKED_LEVEL" that opens a ByProgress button
    int rewardKind;        // the rewarded advert that opens a ByRewardFlag button
    const char* freeRoam;  // the free-roam variant it starts instead; null: none
};
constexpr std::array<ModeButton, 7> kModeButtons = {{
    {"Normal", "CITY", "ChallangeMode", 0, Lock::None, 1, kNoReward, nullptr},
    {"Snow", "SNOW", "ChallangeMode", 1, Lock::ByProgress, 21, kNoReward, nullptr},
    {"Desert", "DESERT", "ChallangeMode", 2, Lock::ByProgress, 11, kNoReward, nullptr},
    {"Stunt", "STUNT", "", -1, Lock::ByRewardFlag, 1, 20, "stunt"},
    {"Drift", "DRIFT", "ModeSelected", 3, Lock::ByRewardFlag, 1, 21, nullptr},
    {"Chase", "CHASE", "", -1, Lock::ByRewardFlag, 1, 22, "chase"},
    {"FreeRoam", "FREE ROAM", "", -1, Lock::None, 1, kNoReward, "city"},
}};

constexpr int kColumns = 5;
constexpr int kStuntAndDriftAtLevel = 5;

struct Levels {
    engine::World& world;
    engine::GameObject& screenObject;  // LevelSelection_KT
    LevelSelection_KT& screen;
    engine::GameObject& garageObject;  // PlayerSelection_KT
};

engine::GameObject& BuildModeButton(const Levels& l, engine::Transform& window, const ModeButton& mode, Vector2 at) {
    engine::GameObject& go =
        ui::MakePanel(l.world, mode.name, window, ui::At({0.5f, 0.5f}, at, {250, 130}), palette::kButton);
    go.GetComponent<engine::Image>()->SetSprite("button");
    ui::MakeText(l.world, "Label", go.transform(), ui::Fill(6), mode.label, 32, palette::kInk);
    if (mode.lock == Lock::ByProgress)
        BuildLockOverlay(l.world, go, FinishCityLevels(mode.requiredLevel), kNoReward, nullptr);
    if (mode.lock == Lock::ByRewardFlag) {
        // Stunt and drift also open with progress (LevelSelection_KT writes their flags).
        const bool byProgressToo = mode.rewardKind == 20 || mode.rewardKind == 21;
        BuildLockOverlay(l.world, go, byProgressToo ? FinishLevelsOrAdvert(kStuntAndDriftAtLevel) : kWatchToUnlock,
                         mode.rewardKind, &*l.screen.Modes);
    }
    auto& button = *go.AddComponent<engine::Button>();
    if (mode.freeRoam) {
        ui::BindCall(button, l.screenObject, "FreeRoamStart", "Drive", engine::Value(mode.freeRoam));
    } else {
        std::optional<engine::Value> argument;
        if (mode.argument >= 0) argument = engine::Value(mode.argument);
        ui::BindCall(button, l.screenObject, "LevelSelection_KT", mode.operation, argument);
    }
    if (mode.lock == Lock::None) return go;
    button.SetEnabled(false);
    // LevelSelection_KT opens the reward-flag modes; the desert and snow sets
    // open with progress in the first set, as on the menu's mode panel.
    if (mode.lock == Lock::ByProgress) go.AddComponent<ModeLock>()->requiredLevel = mode.requiredLevel;
    return go;
}

void BuildModes(const Levels& l, engine::Transform& canvas) {
    engine::Transform& window = ui::MakeModal(l.world, "Modes", canvas, {900, 520}, "Choose a level set");
    l.screen.Modes = &window.parent()->gameObject();
    // The locked modes' buttons ask for their adverts through it.
    l.screen.Modes->AddComponent<IapPanel>();
    for (size_t i = 0; i < kModeButtons.size(); ++i) {
        const bool last = i + 1 == kModeButtons.size();
        const Vector2 at = last
                               ? Vector2(0, -172)
                               : Vector2(-280 + static_cast<float>(i % 3) * 280, 100 - static_cast<float>(i / 3) * 140);
        engine::GameObject& go = BuildModeButton(l, window, kModeButtons[i], at);
        const std::string name = kModeButtons[i].name;
        if (name == "Snow") l.screen.snowmode = &go;
        if (name == "Desert") l.screen.Desertmode = &go;
        if (name == "Stunt") l.screen.stuntmode = &go;
        if (name == "Drift") l.screen.Driftmode = &go;
        if (name == "Chase") l.screen.ChaseMode = &go;
    }
    // The free-roam button sits on the bottom row alone, as wide as a row.
    window.Find("FreeRoam")->GetComponent<engine::RectTransform>()->SetSizeDelta({810, 80});
}

// A locked level names the level that opens it.
void LockHint(const Levels& l, engine::Transform& parent, int level, const ui::Place& place) {
    ui::MakeText(l.world, "Hint", parent, place, "Finish " + std::to_string(level - 1), 16, palette::kAccent);
}

// Children in the order the lock components read them: 0 done mark, 1 lock
// icon (LockingManager_KT) or current-level mark (LevelLockingChecker),
// 2 lock overlay, then the number.
engine::GameObject& BuildLevelButton(const Levels& l, engine::Transform& grid, int level, bool checker, Vector2 at) {
    engine::GameObject& go = ui::MakePanel(l.world, "Level" + std::to_string(level), grid,
                                           ui::At({0.5f, 1}, at, {120, 110}), palette::kButton);
    go.GetComponent<engine::Image>()->SetSprite("button");
    ui::MakeIcon(l.world, "Done", go.transform(), ui::At({0, 1}, {22, -22}, {32, 32}), "check", palette::kGo)
        .gameObject()
        .SetActive(false);
    if (checker) {
        ui::MakeIcon(l.world, "Current", go.transform(), ui::At({0.5f, 0}, {0, 14}, {80, 14}), "", palette::kAccent)
            .gameObject()
            .SetActive(false);
        engine::GameObject& overlay =
            ui::MakePanel(l.world, "LockOverlay", go.transform(), ui::Fill(), {0.02f, 0.04f, 0.08f, 0.7f});
        overlay.GetComponent<engine::Image>()->SetRaycastTarget(false);
        // Below the number, which is drawn last so it stays readable.
        ui::MakeIcon(l.world, "Lock", overlay.transform(), ui::At({1, 1}, {-16, -16}, {24, 24}), "lock", palette::kInk);
        if (level > 1) LockHint(l, overlay.transform(), level, ui::At({0.5f, 0}, {0, 6}, {116, 22}));
    } else {
        engine::Transform& lock =
            ui::MakeIcon(l.world, "Lock", go.transform(), ui::At({1, 1}, {-22, -22}, {32, 32}), "lock", palette::kInk)
                .transform();
        // Hidden with the lock: placed at the foot of the button from the icon's corner.
        if (level > 1) LockHint(l, lock, level, ui::At({0.5f, 0.5f}, {-38, -70}, {116, 22}));
    }
    ui::MakeText(l.world, "Number", go.transform(), ui::Fill(4), std::to_string(level), 40, palette::kInk);

    auto& button = *go.AddComponent<engine::Button>();
    ui::BindCall(button, l.garageObject, "PlayerSelection_KT", "SetLevelValue", level);
    // Locked until the lock component opens it.
    button.SetEnabled(false);
    button.SetInteractable(false);
    if (checker)
        go.AddComponent<LevelLockingChecker>()->ID = level;
    else
        go.AddComponent<LockingManager_KT>()->ID = level;
    return go;
}

// The normal, snow and drift sets use LevelLockingChecker (done, current and
// locked marks; drift reads "DRIFTLevels"); the third set uses
// LockingManager_KT, which reads the desert counter for level mode 2.
engine::GameObject& BuildLevelPanel(const Levels& l, engine::Transform& canvas, const garage::LevelModeSpec& mode) {
    const bool checker = mode.mode != 2;
    const int rows = (mode.levels + kColumns - 1) / kColumns;
    const float height = 130 + static_cast<float>(rows) * 124;
    std::string name = mode.name;  // "snow": "SnowLevels"
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    engine::Transform& window =
        ui::MakeModal(l.world, name + "Levels", canvas, {760, height}, mode.label + std::string(" LEVELS"));
    for (int level = 1; level <= mode.levels; ++level) {
        const int index = level - 1;
        const Vector2 at{-280 + static_cast<float>(index % kColumns) * 140,
                         -90 - static_cast<float>(index / kColumns) * 124};
        BuildLevelButton(l, window, level, checker, at);
    }
    return window.parent()->gameObject();
}

}  // namespace

void BuildLevelSelectionScreen(const ScreensBuild& build, const std::vector<garage::LevelModeSpec>& modes,
                               PlayerSelection_KT& garage) {
    engine::Canvas& canvas = ui::MakeCanvas(build.world, "LevelCanvas", 2);
    engine::GameObject& screenObject = canvas.gameObject();
    auto& screen = *screenObject.AddComponent<LevelSelection_KT>();
    screenObject.AddComponent<FreeRoamStart>()->levelSelection = &screen;
    const Levels l{build.world, screenObject, screen, garage.gameObject()};
    engine::Transform& t = canvas.transform();

    // The cars are hidden behind this screen, so it brings its own backdrop.
    ui::MakePanel(build.world, "Backdrop", t, ui::Fill(), {0.03f, 0.06f, 0.12f, 1});
    BuildModes(l, t);
    for (const garage::LevelModeSpec& mode : modes) screen.Levels.emplace_back(&BuildLevelPanel(l, t, mode));

    // The bar comes last, above the panels' shades, so its back button takes presses.
    engine::GameObject& bar = ui::MakePanel(build.world, "TopBar", t, ui::TopBand(72), palette::kPanel);
    // Beside the balance: the banner advert takes the middle of the bar.
    ui::MakeText(build.world, "Title", bar.transform(), ui::At({1, 0.5f}, {-240, 0}, {300, 56}), "<b>SELECT LEVEL</b>",
                 32, palette::kInk, engine::TextAlignment::MiddleRight);
    ui::MakeIcon(build.world, "CoinIcon", bar.transform(), ui::At({1, 0.5f}, {-184, 0}, {40, 40}), "coin",
                 palette::kAccent);
    garage.ls_cointext = &ui::MakeText(build.world, "Coins", bar.transform(), ui::At({1, 0.5f}, {-24, 0}, {150, 48}),
                                       "$0", 30, palette::kInk, engine::TextAlignment::MiddleLeft);

    // The screen's one back button, a step at a time (LevelScreenBack.h).
    engine::Button& back = ui::MakeButton(build.world, "Back", bar.transform(), ui::At({0, 0.5f}, {24, 0}, {160, 56}),
                                          "BACK", palette::kQuiet);
    auto& stepBack = *bar.AddComponent<LevelScreenBack>();
    stepBack.screen = &screen;
    stepBack.garage = &garage;
    ui::BindCall(back, bar, "LevelScreenBack", "Back");
    SetCancel(canvas.gameObject(), back);
    SetCancel(*screen.Modes, back);
    for (const auto& panel : screen.Levels) SetCancel(*panel, back);

    engine::GameObject& loading = build.world.CreateGameObject("LevelLoading");
    AddLoaderAds(sceneloader::BuildSceneLoader(build.world, &loading.transform()));
    loading.SetActive(false);
    screen.loading = &loading;
    screen.AdBrakepanel = garage.AdBrakepanel;

    canvas.gameObject().SetActive(false);
    garage.levelSelectionCanvas = &canvas.gameObject();
}

}  // namespace content::menu
