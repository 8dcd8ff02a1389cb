#pragma once
// Draws the coin spinner with the UI, which has no rotated images: every frame
// it places the section tiles round the hub at the disc's angle, section j
// under the pointer (at the top) when the disc stands at j sections, and
// brightens the tile under the pointer.

#include <vector>

#include "engine/core/World.h"

class SpiningManager;

namespace engine {
class RectTransform;
}

namespace content::menu {

class CoinSpinnerView : public engine::Behaviour {
    PATROL_OBJECT(CoinSpinnerView, engine::Behaviour);

    engine::Ref<SpiningManager> spinner;
    std::vector<engine::Ref<engine::RectTransform>> tiles;  // in section order
    std::vector<engine::Color> tileColors;
    float radius = 150;

    void LateUpdate() override;
};

}  // namespace content::menu
