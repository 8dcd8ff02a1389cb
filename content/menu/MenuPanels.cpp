/*
 * Builds the menu's top bar, main buttons, exit dialog, reward toast and coin-gain label, along
 * with the helpers that other panel builders share. Each panel goes under the canvas in MenuBuild,
 * and the objects the menu must reach later are stored in its fields as they are made. Clicks go
 * to the menu by operation name, while Esc and the starting focus are kept on a UiPanel found or
 * added on the screen's object. Building order matters, since later siblings cover earlier ones
 * and some fields are read by later steps.
 */
#include "content/menu/MenuPanels.h"

#include "content/menu/CoinGainFlyer.h"
#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPanel.h"
#include "game/boot/SceneLoaderAds.h"
#include "game/frontend/MainMenu_KT.h"
#include "platform/sceneloader/SceneLoader.h"

namespace content::menu {

using engine::Vector2;
namespace palette = ui::palette;

// The component and operation are given as strings, so renaming either on the menu means changing
// the text at the callers too.
void BindMenu(const MenuBuild& build, engine::Button& button, std::string operation,
              std::optional<engine::Value> argument) {
    ui::BindCall(button, build.menuObject, "MainMenu_KT", std::move(operation), std::move(argument));
}

engine::Transform& MakeModal(const MenuBuild& build, std::string name, Vector2 size, std::string title) {
    return ui::MakeModal(build.world, std::move(name), build.canvas, size, std::move(title));
}

namespace {

// Cancel and first selection can be set in either order, because the second call finds the panel
// the first one added. A panel that is already there keeps its own modal setting.
engine::UiPanel& PanelOf(engine::GameObject& screen) {
    if (auto* panel = screen.GetComponent<engine::UiPanel>()) return *panel;
    auto& panel = *screen.AddComponent<engine::UiPanel>();
    panel.modal = false;
    return panel;
}

}  // namespace

void SetCancel(engine::GameObject& screen, engine::Button& button) {
    PanelOf(screen).cancelButton = &button.gameObject();
}

void SetFirstSelected(engine::GameObject& screen, engine::Button& button) {
    PanelOf(screen).firstSelected = &button.gameObject();
}

void SetModalCancel(engine::Transform& window, engine::Button& button) {
    // The panel belongs on the shade, which is the window's parent, so pass the window MakeModal
    // returned and not the shade itself.
    SetCancel(window.parent()->gameObject(), button);
}

void BuildTopBar(const MenuBuild& build) {
    engine::GameObject& bar = ui::MakePanel(build.world, "TopBar", build.canvas, ui::TopBand(72), palette::kPanel);
    engine::Transform& t = bar.transform();
    ui::MakeIcon(build.world, "CoinIcon", t, ui::At({0, 0.5f}, {24, 0}, {44, 44}), "coin", palette::kAccent);
    // The scene hands this field to the coin-gain flyer as a balance, so the top bar has to be
    // built before the flyer.
    build.menu.CoinText = &ui::MakeText(build.world, "Coins", t, ui::At({0, 0.5f}, {80, 0}, {260, 48}), "0", 32,
                                        palette::kInk, engine::TextAlignment::MiddleLeft);

    engine::Button& exit =
        ui::MakeButton(build.world, "Exit", t, ui::At({1, 0.5f}, {-16, 0}, {56, 56}), "", palette::kDanger);
    exit.GetComponent<engine::Image>()->SetSprite("close");
    BindMenu(build, exit, "QuitBtnEvent");
    // Esc on the bare menu asks to leave, as the close button does.
    SetCancel(build.canvas.gameObject(), exit);
    // The offset of 88 is the exit button's margin of 16, its width of 56 and another 16 as the
    // gap between the two.
    engine::Button& settings =
        ui::MakeButton(build.world, "Settings", t, ui::At({1, 0.5f}, {-88, 0}, {56, 56}), "", palette::kInk);
    settings.GetComponent<engine::Image>()->SetSprite("settings");
    BindMenu(build, settings, "ShowSettingsPanel");

    // The title sits on a band of its own so the scene behind never washes it out.
    engine::GameObject& banner =
        ui::MakePanel(build.world, "Banner", build.canvas, ui::At({0, 1}, {0, -92}, {560, 150}), palette::kPanel);
    // The banner is only for show, so it must not catch presses meant for what lies behind it.
    banner.GetComponent<engine::Image>()->SetRaycastTarget(false);
    ui::MakeText(build.world, "Title", banner.transform(), ui::At({0, 1}, {48, -8}, {500, 100}), "<b>PATROL</b>", 84,
                 palette::kInk, engine::TextAlignment::MiddleLeft);
    ui::MakeText(build.world, "Subtitle", banner.transform(), ui::At({0, 0}, {52, 12}, {500, 36}),
                 "Police pursuit driving", 26, palette::kAccent, engine::TextAlignment::MiddleLeft);
}

engine::Button& BuildMainButtons(const MenuBuild& build) {
    constexpr float kWidth = 360;
    engine::RectTransform& column =
        ui::MakeRect(build.world, "MainButtons", build.canvas, ui::At({1, 0.5f}, {-48, -20}, {kWidth, 500}));
    engine::Transform& t = column.transform();
    // Distance from the column's top to the next button. Each call adds the height and a gap of
    // 14: Play at 0 is 100 high, so Garage lands at 114 and Levels at 192. The last button ends at
    // 474, inside the column's 500; adding another needs a taller column.
    float top = 0;
    // Calls stack downwards, so their order is the order on screen. Only a button higher than 80,
    // here Play, gets the large label.
    auto next = [&](const char* name, const char* label, const engine::Color& color, float height) -> engine::Button& {
        engine::Button& button = ui::MakeButton(build.world, name, t, ui::At({0.5f, 1}, {0, -top}, {kWidth, height}),
                                                label, color, height > 80 ? 40 : ui::kLabelSize);
        top += height + 14;
        return button;
    };
    engine::Button& play = next("Play", "PLAY", palette::kGo, 100);
    BindMenu(build, play, "PlayButtonClick");
    // This shares the canvas's one panel with the cancel button that the top bar sets.
    SetFirstSelected(build.canvas.gameObject(), play);
    BindMenu(build, next("Garage", "GARAGE", palette::kButton, 64), "OpenGarage");
    BindMenu(build, next("Levels", "LEVELS", palette::kButton, 64), "OpenLevelSelection");
    engine::Button& dailyReward = next("DailyReward", "DAILY REWARD", palette::kAccent, 64);
    BindMenu(build, next("MoreGames", "MORE GAMES", palette::kQuiet, 56), "MoreGamesEvent");
    BindMenu(build, next("RateUs", "RATE US", palette::kQuiet, 56), "RateUsButtonEvent");

    engine::Button& terms = ui::MakeButton(build.world, "Terms", build.canvas, ui::At({0, 0}, {24, 20}, {240, 40}),
                                           "Terms of service", {0, 0, 0, 0}, 18);
    BindMenu(build, terms, "Tremsandpolice");
    return dailyReward;
}

void BuildExitDialog(const MenuBuild& build) {
    engine::Transform& window = MakeModal(build, "ExitDialog", {580, 300}, "Leave the patrol?");
    // The menu is given the shade and not the window, because hiding the shade hides the window
    // with it.
    build.menu.ExitDialog = &window.parent()->gameObject();
    ui::MakeText(build.world, "Question", window, ui::At({0.5f, 0.5f}, {0, 10}, {500, 60}), "Your progress is saved.",
                 24, palette::kInk);
    BindMenu(
        build,
        ui::MakeButton(build.world, "Yes", window, ui::At({0.5f, 0}, {-130, 32}, {220, 64}), "QUIT", palette::kDanger),
        "Yes");
    // Staying is reached three ways: by a click, by Esc as the cancel button, and by Enter as the
    // first selection. Quitting takes a deliberate move to the other button.
    engine::Button& no =
        ui::MakeButton(build.world, "No", window, ui::At({0.5f, 0}, {130, 32}, {220, 64}), "STAY", palette::kGo);
    BindMenu(build, no, "No");
    SetModalCancel(window, no);
    // Enter on a dialog that just opened must not quit.
    SetFirstSelected(*build.menu.ExitDialog, no);
}

void BuildCoinGainFlyer(engine::World& world, engine::Transform& overlays,
                        std::vector<engine::Ref<engine::Text>> balances) {
    engine::Text& gain =
        ui::MakeText(world, "CoinGain", overlays, ui::At({0, 0}, {0, 0}, {420, 90}), "", 60, palette::kAccent);
    // The flyer places its centre.
    gain.gameObject().GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    // The label is hidden until there is a gain to show. The flyer is added to the overlays object
    // instead, so hiding the label does not switch the flyer off.
    gain.gameObject().SetActive(false);
    auto& flyer = *overlays.gameObject().AddComponent<CoinGainFlyer>();
    flyer.label = &gain;
    flyer.targets = std::move(balances);
}

void AddLoaderAds(sceneloader::SceneLoader& loader) {
    loader.gameObject().AddComponent<SceneLoaderAds>();
}

void BuildRewardedMessage(const MenuBuild& build) {
    engine::GameObject& toast =
        ui::MakePanel(build.world, "Rewarded", build.canvas, ui::At({0.5f, 0}, {0, 120}, {600, 84}), palette::kPanel);
    // The toast starts hidden and its text empty. The menu gets only the toast object, and
    // MenuScene.h lists the text by its path, so the names "Rewarded" and "Message" must stay.
    toast.SetActive(false);
    ui::MakeText(build.world, "Message", toast.transform(), ui::Fill(8), "", 28, palette::kAccent);
    build.menu.rewarded = &toast;
}

}  // namespace content::menu
