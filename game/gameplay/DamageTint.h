#pragma once
// The see-through tint over a damaged car's body, darker as its health drains.

#include "engine/core/Math.h"

namespace engine {
class Material;
}

namespace gameplay {

// Shows the tint at `alpha` on `material` (none: nothing to tint), keeping
// its colour; `color` is left holding what the material shows.
void SetDamageTintAlpha(engine::Material* material, engine::Color& color, float alpha);

}  // namespace gameplay
