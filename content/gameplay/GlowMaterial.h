#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace content::gameplay {

// Drawn after the opaque queues, so what stands behind a marker shows through it.
inline constexpr int kTransparentRenderQueue = 3000;

// A see-through glowing paint for the beacons and rings that mark places on a map.
std::shared_ptr<engine::Material> GlowMaterial(const std::string& name, const engine::Color& colour);

}  // namespace content::gameplay
