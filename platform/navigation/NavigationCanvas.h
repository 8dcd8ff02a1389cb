#pragma once
// The screen layer of the navigation HUD and the minimap: one Canvas object
// (hide it with SetActive(false)) holding the arrow, the distance text and
// the minimap in the top-right corner.

#include "engine/core/World.h"

namespace engine {
class Canvas;
}

namespace navigation {

class Minimap;
class NavigationHud;

struct NavigationCanvasParts {
    engine::Canvas* canvas = nullptr;
    NavigationHud* hud = nullptr;
    Minimap* minimap = nullptr;
};

NavigationCanvasParts BuildNavigationCanvas(engine::World& world);

}  // namespace navigation
