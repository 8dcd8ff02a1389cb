/*
 * Builds the promotion manager and a strip of three tiles at the canvas's lower left. The texts
 * and pictures are created empty and handed to the PromoStrip component, which holds them as
 * parallel lists. A press on a tile calls OpenTile on that component with the tile's index.
 */
#include "content/menu/PromoTiles.h"

#include <string>

#include "content/menu/MenuPanels.h"
#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/promo/PromoManager.h"
#include "game/promo/PromoStrip.h"

namespace content::menu {
namespace {

namespace palette = ui::palette;

constexpr int kTiles = 3;
constexpr float kTileWidth = 178, kTileHeight = 132, kTileGap = 8;

// Must be called with indexes rising from 0: each call appends one entry to all five lists, so the
// tile's place in them equals the index bound to its button.
void BuildTile(const MenuBuild& build, engine::Transform& strip, PromoStrip& shown, int index) {
    // Tiles start after a margin of 10 and step by 178 + 8 = 186, which gives x 10, 196 and 382.
    const float x = 10 + static_cast<float>(index) * (kTileWidth + kTileGap);
    engine::Button& tile =
        ui::MakeButton(build.world, "PromoTile" + std::to_string(index + 1), strip,
                       ui::At({0, 0}, {x, 10}, {kTileWidth, kTileHeight}), "", palette::kPanelRaised);
    engine::Transform& t = tile.transform();
    engine::Image& picture =
        ui::MakeIcon(build.world, "Picture", t, ui::At({0, 1}, {8, -8}, {56, 56}), "", palette::kButton);
    engine::Text& initial =
        ui::MakeText(build.world, "Initial", picture.transform(), ui::Fill(), "", 30, palette::kInk);
    engine::Text& title = ui::MakeText(build.world, "Title", t, ui::At({0, 1}, {70, -6}, {102, 60}), "", 16,
                                       palette::kInk, engine::TextAlignment::MiddleLeft);
    engine::Text& text = ui::MakeText(build.world, "Text", t, ui::At({0, 1}, {8, -68}, {164, 58}), "", 13,
                                      {0.75f, 0.8f, 0.88f, 1}, engine::TextAlignment::UpperLeft);
    ui::BindCall(tile, shown.gameObject(), "PromoStrip", "OpenTile", engine::Value(int64_t{index}));
    shown.tiles.push_back(&tile.gameObject());
    shown.pictures.push_back(&picture);
    shown.initials.push_back(&initial);
    shown.titles.push_back(&title);
    shown.texts.push_back(&text);
}

}  // namespace

void BuildPromoTiles(const MenuBuild& build) {
    build.world.Create<PromoManager>("PromoManager");
    // Two margins of 10, three tiles and two gaps: 20 + 534 + 16 = 570. The last tile ends at 382
    // + 178 = 560, leaving the right margin.
    const float width = 20 + kTiles * kTileWidth + (kTiles - 1) * kTileGap;
    // The extra 54 is the bottom margin of 10 and 44 above the tiles for the headline and tagline.
    engine::GameObject& strip = ui::MakePanel(build.world, "PromoStrip", build.canvas,
                                              ui::At({0, 0}, {290, 14}, {width, kTileHeight + 54}), palette::kPanel);
    strip.GetComponent<engine::Image>()->SetSprite("panel");
    strip.GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* shown = strip.AddComponent<PromoStrip>();
    shown->headline = &ui::MakeText(build.world, "Headline", strip.transform(), ui::At({0, 1}, {12, -6}, {200, 30}), "",
                                    20, palette::kAccent, engine::TextAlignment::MiddleLeft);
    shown->tagline = &ui::MakeText(build.world, "Tagline", strip.transform(), ui::At({1, 1}, {-12, -6}, {330, 30}), "",
                                   14, {0.75f, 0.8f, 0.88f, 1}, engine::TextAlignment::MiddleRight);
    for (int i = 0; i < kTiles; ++i) BuildTile(build, strip.transform(), *shown, i);
}

}  // namespace content::menu
