#pragma once
// The rate-us stars shared by the menu's and the HUD's rate-us panels: a row
// "Stars" of five star buttons centred at `centre` of `window`, each with a
// gold "Lit" child that RateUsHandler lights, and the handler on `window`
// closing `panel`. A star passes its share of five (0.2 per star). Four or five
// stars show "RateUsReview", an object at the scene root that starts the
// in-app review.

#include "engine/core/World.h"

class RateUsHandler;

namespace content::menu {

RateUsHandler& BuildRateUsStars(engine::World& world, engine::Transform& window, engine::Vector2 centre,
                                engine::GameObject& panel);

}  // namespace content::menu
