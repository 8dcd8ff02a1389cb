#include "content/menu/MenuPanels.h"

#include <array>

#include "content/menu/LockOverlay.h"
#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/CoinBar.h"
#include "game/boot/IapPanel.h"
#include "game/frontend/MainMenu_KT.h"
#include "game/frontend/ModeLock.h"

namespace content::menu {
namespace {

using engine::Vector2;

constexpr int kStuntAndDriftAtLevel = 5;
namespace palette = ui::palette;

// What one button of the level-set panel does and when it opens.
struct ModePanelButton {
    const char* name;
    const char* label;
    const char* operation;  // of MainMenu_KT, with `argument`
    int argument;
    const char* flagKey;  // empty: no flag
    int requiredLevel;    // "UNLOCKED_LEVEL" needed
    int rewardKind;       // the rewarded advert that writes the flag
};

// Stunt and chase are free roaming in their variants: they go through the
// garage as free roaming does (MenuScene wires their FreeRoamStart choice).
constexpr std::array<ModePanelButton, 6> kModePanelButtons = {{
    {"Normal", "CITY", "ChallangeMode", 0, "", 1, kNoReward},
    {"Snow", "SNOW", "ChallangeMode", 1, "", 21, kNoReward},
    {"Desert", "DESERT", "ChallangeMode", 2, "", 11, kNoReward},
    {"Stunt", "STUNT", "FreeMode", 0, "FreeModeLocked", 1, 20},
    {"Drift", "DRIFT", "ChallangeMode", 3, "DinoModeLocked", 1, 21},
    {"Chase", "CHASE", "FreeMode", 0, "ChaseModeLocked", 1, 22},
}};

void BalanceChip(const MenuBuild& build, engine::Transform& window) {
    engine::Text& label = ui::MakeText(build.world, "Balance", window, ui::At({1, 1}, {-28, -24}, {200, 44}), "", 26,
                                       palette::kAccent, engine::TextAlignment::MiddleRight);
    label.gameObject().AddComponent<CoinBar>();
}

engine::Button& BackButton(const MenuBuild& build, engine::Transform& window) {
    engine::Button& back =
        ui::MakeButton(build.world, "Back", window, ui::At({0.5f, 0}, {0, 24}, {240, 60}), "BACK", palette::kQuiet);
    BindMenu(build, back, "CloseAds", engine::Value(engine::Ref<engine::Object>(&window.parent()->gameObject())));
    SetModalCancel(window, back);
    return back;
}

}  // namespace

void BuildModeSelectionPanel(const MenuBuild& build) {
    engine::Transform& window = MakeModal(build, "ModeSelection", {780, 440}, "How do you patrol?");
    build.menu.ModeSelection = &window.parent()->gameObject();
    BalanceChip(build, window);
    BindMenu(build,
             ui::MakeButton(build.world, "FreeRoam", window, ui::At({0.5f, 0.5f}, {-175, 0}, {320, 170}), "FREE ROAM",
                            palette::kGo, 34),
             "FreeMode", 0);
    BindMenu(build,
             ui::MakeButton(build.world, "Challenge", window, ui::At({0.5f, 0.5f}, {175, 0}, {320, 170}), "CHALLENGE",
                            palette::kButton, 34),
             "ShowModeSelection");
    BackButton(build, window);
}

void BuildModesPanel(const MenuBuild& build) {
    engine::Transform& window = MakeModal(build, "Modes", {940, 580}, "Choose a mode");
    build.menu.Modes = &window.parent()->gameObject();
    // The locked modes' buttons ask for their adverts through it.
    build.menu.Modes->AddComponent<IapPanel>();
    BalanceChip(build, window);
    for (size_t i = 0; i < kModePanelButtons.size(); ++i) {
        const ModePanelButton& mode = kModePanelButtons[i];
        const Vector2 at{-290 + static_cast<float>(i % 3) * 290, 80 - static_cast<float>(i / 3) * 180};
        engine::GameObject& go =
            ui::MakePanel(build.world, mode.name, window, ui::At({0.5f, 0.5f}, at, {260, 150}), palette::kButton);
        go.GetComponent<engine::Image>()->SetSprite("button");
        ui::MakeText(build.world, "Label", go.transform(), ui::Fill(6), mode.label, 34, palette::kInk);
        // The first child: ModeLock hides it when the mode opens.
        // Stunt and drift also open with progress, and say so.
        const bool byProgressToo = mode.rewardKind == 20 || mode.rewardKind == 21;
        const std::string hint = byProgressToo                  ? FinishLevelsOrAdvert(kStuntAndDriftAtLevel)
                                 : mode.rewardKind != kNoReward ? kWatchToUnlock
                                 : mode.requiredLevel > 1       ? FinishCityLevels(mode.requiredLevel)
                                                                : "";
        BuildLockOverlay(build.world, go, hint, mode.rewardKind, &*build.menu.Modes);
        auto& button = *go.AddComponent<engine::Button>();
        BindMenu(build, button, mode.operation, mode.argument);
        auto& lock = *go.AddComponent<ModeLock>();
        lock.flagKey = mode.flagKey;
        lock.requiredLevel = mode.requiredLevel;
        // Stunt and drift open with progress, as on the level-selection screen.
        if (byProgressToo) lock.flagWrittenAtLevel = kStuntAndDriftAtLevel;
    }
    BackButton(build, window);
}

}  // namespace content::menu
