/*
 * Builds the rate-us window and the prompt object that is given its panel. The stars, the store
 * button and the main menu's own rate button all call the one RateUsHandler on the window. The
 * store button and the later button also hide the whole panel through its shade.
 */
#include "content/menu/RateUsPanel.h"

#include "content/menu/RateUsStars.h"
#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "game/boot/PrefsManager.h"
#include "game/frontend/PromoAdsRemove.h"

namespace content::menu {

namespace palette = ui::palette;

void BuildRateUsPanel(const MenuBuild& build) {
    engine::World& world = build.world;
    engine::Transform& window = MakeModal(build, "RateUsPanel", {640, 420}, "ENJOYING PATROL?");
    engine::GameObject& shade = window.parent()->gameObject();
    ui::MakeText(world, "Text", window, ui::At({0.5f, 1}, {0, -110}, {560, 40}), "Tap a star to rate the game.", 26,
                 palette::kInk);
    // This adds the RateUsHandler to the window, which the RateUs calls bound below name as their
    // target.
    BuildRateUsStars(world, window, {0, 0}, shade);

    engine::Button& store = ui::MakeButton(world, "RateOnStore", window, ui::At({0.5f, 0}, {-140, 40}, {250, 64}),
                                           "RATE ON STORE", palette::kGo, 22);
    ui::BindCall(store, window.gameObject(), "RateUsHandler", "RateUs");
    BindMenu(build, store, "RateUsButtonEvent");
    ui::BindSetActive(store, shade, false);
    engine::Button& later =
        ui::MakeButton(world, "Later", window, ui::At({0.5f, 0}, {140, 40}, {250, 64}), "LATER", palette::kQuiet);
    ui::BindSetActive(later, shade, false);
    // Cancel is tied to the later button, and the same button is the first one selected.
    SetModalCancel(window, later);
    SetFirstSelected(shade, later);

    // Rating through the main menu's button counts too.
    if (engine::Transform* rate = build.canvas.Find("MainButtons/RateUs"))
        ui::BindCall(*rate->gameObject().GetComponent<engine::Button>(), window.gameObject(), "RateUsHandler",
                     "RateUs");

    // Offered once the player has played a level to the end, not on a first visit.
    auto& prompt = *world.CreateGameObject("RateUsPrompt").AddComponent<PromoAdsRemove>();
    // Read once, while the menu is built: a stored value of 1 leaves the prompt off, 2 or more
    // turns it on.
    prompt.isRateUs = PrefsManager::GetLevelLocking() > 1;
    prompt.RateUsPanel = &shade;
}

}  // namespace content::menu
