/*
 * Builds the spinner's modal window once and wires it up; turning the disc is left to
 * SpiningManager and placing the tiles to CoinSpinnerView. One loop over the prizes fills the
 * spinner's prize and sprite lists and the view's tile and colour lists, so an index means the
 * same section in all four. Spin does not touch the disc itself: it calls the IapPanel on the
 * window, passing the reward kind. The returned shade is the window's parent, and Close hides
 * everything by switching it off.
 */
#include "content/menu/CoinSpinner.h"

#include <algorithm>
#include <string>

#include "content/menu/CoinSpinnerView.h"
#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/IapPanel.h"
#include "game/wheel/SpiningManager.h"

namespace content::menu {
namespace {

namespace palette = ui::palette;
using engine::Color;
using engine::Vector2;

// Section colours, round the disc.
constexpr Color kColors[] = {{0.86f, 0.22f, 0.24f, 1}, {0.16f, 0.5f, 0.92f, 1}, {0.18f, 0.66f, 0.34f, 1},
                             {0.56f, 0.3f, 0.8f, 1},   {0.95f, 0.6f, 0.12f, 1}, {0.1f, 0.62f, 0.7f, 1},
                             {0.95f, 0.75f, 0.1f, 1},  {0.3f, 0.32f, 0.38f, 1}};
constexpr int kRewardKind = 1;  // Data_KT::AdType of the spin
// Offset from the window's middle, shared by rim, disc, hub and pointer so that they move
// together. The 420 wide rim spans x -380 to 40, which leaves the right side to the column at 270.
constexpr Vector2 kDiscCentre{-170, -10};

}  // namespace

// The empty check comes first because max_element would return end(), which must not be
// dereferenced. {50, 1000, 200} gives 1000.
int TopPrize(const std::vector<int>& prizes) {
    return prizes.empty() ? 0 : *std::max_element(prizes.begin(), prizes.end());
}

engine::GameObject& BuildCoinSpinner(const MenuBuild& build, const std::vector<int>& prizes) {
    engine::World& world = build.world;
    engine::Transform& window = MakeModal(build, "CoinSpinner", {980, 600}, "LUCKY SPIN");
    engine::GameObject& shade = window.parent()->gameObject();

    // A round rim: the coin's glyph, dark, its face hidden under the hub.
    ui::MakeIcon(world, "Rim", window, ui::At({0.5f, 0.5f}, kDiscCentre, {420, 420}), "coin", {0.2f, 0.26f, 0.4f, 1});
    // The disc has no size of its own: its tiles are anchored at its centre, so the positions the
    // view sets are plain offsets from the hub.
    engine::RectTransform& disc = ui::MakeRect(world, "Disc", window, ui::At({0.5f, 0.5f}, kDiscCentre, {0, 0}));
    auto& spinner = *disc.gameObject().AddComponent<SpiningManager>();
    auto& view = *window.gameObject().AddComponent<CoinSpinnerView>();
    view.spinner = &spinner;
    // Must equal the number of tiles made below, as the view divides the full turn by it: 8 prizes
    // put the sections 45 degrees apart.
    spinner.section = static_cast<int>(prizes.size());
    spinner.PrizeName.clear();
    spinner.spriteName.clear();
    for (size_t i = 0; i < prizes.size(); ++i) {
        const int coins = prizes[i];
        // Colours repeat when there are more sections than colours: section 8 takes colour 0
        // again.
        const Color color = kColors[i % std::size(kColors)];
        engine::Image& tile =
            ui::MakeIcon(world, "Section", disc.transform(), ui::At({0.5f, 0.5f}, {0, 0}, {104, 72}), "", color);
        ui::MakeIcon(world, "Coin", tile.transform(), ui::At({0.5f, 1}, {0, -6}, {30, 30}), "coin", palette::kAccent);
        ui::MakeText(world, "Label", tile.transform(), ui::At({0.5f, 0}, {0, 4}, {100, 30}), std::to_string(coins), 22,
                     palette::kInk);
        // Tile and colour are added together, since the view looks both up by the same index.
        view.tiles.emplace_back(tile.gameObject().GetComponent<engine::RectTransform>());
        view.tileColors.push_back(color);
        spinner.PrizeName.push_back(coins);
        spinner.spriteName.emplace_back(coins >= 1000 ? "coins" : "coin");
    }
    ui::MakeIcon(world, "Hub", window, ui::At({0.5f, 0.5f}, kDiscCentre, {150, 150}), "coin", Color::White());
    // 56 tall and centred 222 up, the pointer reaches down to 194. The top tile, 72 tall at the
    // view's default radius of 150, ends at 186, so the two do not overlap.
    ui::MakeIcon(world, "Pointer", window, ui::At({0.5f, 0.5f}, kDiscCentre + Vector2(0, 222), {14, 56}), "",
                 palette::kAccent);
    ui::MakeIcon(world, "PointerCap", window, ui::At({0.5f, 0.5f}, kDiscCentre + Vector2(0, 252), {30, 30}), "",
                 palette::kAccent);
    view.LateUpdate();  // the sections in their places from the first frame

    // The side column.
    constexpr Vector2 kSide{270, 0};
    ui::MakeText(world, "Info", window, ui::At({0.5f, 0.5f}, kSide + Vector2(0, 150), {380, 120}),
                 "Watch a short video and\nspin for up to " + std::to_string(TopPrize(prizes)) + " coins.", 26,
                 palette::kInk);
    auto& iap = *window.gameObject().AddComponent<IapPanel>();
    engine::Button& spin = ui::MakeButton(
        world, "Spin", window, ui::At({0.5f, 0.5f}, kSide + Vector2(0, 20), {300, 96}), "SPIN", palette::kGo, 40);
    ui::MakeIcon(world, "Video", spin.transform(), ui::At({0, 0.5f}, {24, 0}, {40, 40}), "play", palette::kAccent);
    ui::BindCall(spin, iap.gameObject(), "IapPanel", "ShowRewardedAd", engine::Value(kRewardKind));
    engine::Button& close = ui::MakeButton(
        world, "Close", window, ui::At({0.5f, 0.5f}, kSide + Vector2(0, -210), {220, 60}), "CLOSE", palette::kQuiet);
    ui::BindSetActive(close, shade, false);
    SetModalCancel(window, close);
    SetFirstSelected(shade, spin);

    // The prize, over the side column, for four seconds.
    engine::GameObject& win =
        ui::MakePanel(world, "RewardPanel", window, ui::At({0.5f, 0.5f}, kSide + Vector2(0, -110), {360, 120}),
                      palette::kPanelRaised);
    win.GetComponent<engine::Image>()->SetRaycastTarget(false);
    spinner.winimage =
        &ui::MakeIcon(world, "Image", win.transform(), ui::At({0, 0.5f}, {20, 0}, {72, 72}), "coin", palette::kAccent);
    spinner.winText = &ui::MakeText(world, "Text", win.transform(), ui::At({0, 0.5f}, {104, 0}, {240, 60}), "", 34,
                                    palette::kAccent, engine::TextAlignment::MiddleLeft);
    win.SetActive(false);
    spinner.RewardPannel = &win;
    return shade;
}

}  // namespace content::menu
