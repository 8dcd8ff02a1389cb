#pragma once
// Draws the fortune wheel with the UI, which has no rotated images: every
// frame it places the sector tiles and their pegs round the hub at the disc's
// angle (the pointer at the top), lights the lamps that show the "on" sprite
// and brightens the sector under the pointer.

#include <vector>

#include "engine/core/World.h"

class FortuneWheel;
class DotLight;

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace content::menu {

class WheelScreenView : public engine::Behaviour {
    PATROL_OBJECT(WheelScreenView, engine::Behaviour);

    engine::Ref<FortuneWheel> wheel;
    std::vector<engine::Ref<engine::RectTransform>> tiles;  // in sector order
    std::vector<engine::Ref<engine::RectTransform>> pegs;   // one after each sector
    std::vector<engine::Color> tileColors;
    float tileRadius = 170;
    float pegRadius = 228;
    float lampRadius = 262;

    void LateUpdate() override;
};

}  // namespace content::menu
