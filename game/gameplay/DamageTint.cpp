/*
 * Copies the material's current colour, replaces the alpha and writes it back, preserving red,
 * green and blue.
 */
#include "game/gameplay/DamageTint.h"

#include "engine/render/Material.h"

namespace gameplay {

void SetDamageTintAlpha(engine::Material* material, engine::Color& color, float alpha) {
    if (!material) return;
    color = material->color();
    color.a = alpha;
    material->SetColor(color);
}

}  // namespace gameplay
