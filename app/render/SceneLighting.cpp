/*
 * Reduces the scene's lights to the one sun the shaders can use, and derives from its strength and
 * height how far night has fallen.
 */
#include "app/render/SceneLighting.h"

#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace app::render {

SceneLighting ChooseLighting(std::span<engine::Light* const> lights) {
    SceneLighting chosen;
    float brightest = 0;
    for (const engine::Light* light : lights) {
        if (light->type() != engine::LightType::Directional) continue;
        const engine::Color c = light->color();
        const engine::Vector3 color = engine::Vector3(c.r, c.g, c.b) * light->intensity();
        const float brightness = glm::dot(color, engine::Vector3(0.2126f, 0.7152f, 0.0722f));
        // A tie keeps the earlier light, and a black one is never chosen.
        if (brightness <= brightest) continue;
        brightest = brightness;
        chosen.direction = engine::math::Normalized(light->transform().forward());
        chosen.color = color;
    }
    const float elevation = glm::smoothstep(0.0f, 0.35f, -chosen.direction.y);
    // A bright sun with direction.y at -0.175 gives elevation 0.5 and so night 0.5; without a
    // light, brightest stays 0 and night is 1.
    chosen.night = 1 - elevation * glm::smoothstep(0.15f, 0.6f, brightest);
    return chosen;
}

}  // namespace app::render
