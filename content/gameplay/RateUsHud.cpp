/*
 * Finds the window inside the HUD's rate-us panel and has the menu's star builder fill it, so both
 * places share one implementation.
 */
#include "content/gameplay/RateUsHud.h"

#include "content/menu/RateUsStars.h"
#include "engine/core/Log.h"
#include "game/gameplay/UiManagerObject_CV.h"

namespace content::gameplay {

void BuildRateUsHud(engine::World& world, UiManagerObject_CV& hud) {
    engine::Transform* window = hud.RateUsPanel ? hud.RateUsPanel->transform().Find("Window") : nullptr;
    // Covers a missing panel as well as a panel without a window.
    if (!window) {
        engine::Debug::LogError("GamePlay_KT: the HUD has no rate-us window; no stars to rate with");
        return;
    }
    menu::BuildRateUsStars(world, *window, {0, -10}, *hud.RateUsPanel);
}

}  // namespace content::gameplay
