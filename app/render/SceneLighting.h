#pragma once
// The light of a frame: the brightest enabled directional light of the scene
// (other kinds of light are not drawn), or none. Ambient light comes from
// RenderSettings.

#include <span>

#include "engine/core/Math.h"

namespace engine {
class Light;
}

namespace app::render {

struct SceneLighting {
    engine::Vector3 direction{0, -1, 0};  // the way the light travels: its object's forward
    engine::Vector3 color{0};             // colour times intensity; black without a light
    float night = 1;                      // 0 under a bright, high sun; 1 when it is down or dim
};

SceneLighting ChooseLighting(std::span<engine::Light* const> lights);

}  // namespace app::render
