/*
 * Takes the garage's paint and moves it to the transparent queue, leaving its other settings as
 * Paint made them.
 */
#include "content/gameplay/GlowMaterial.h"

#include "content/garage/Solids.h"

namespace content::gameplay {

std::shared_ptr<engine::Material> GlowMaterial(const std::string& name, const engine::Color& colour) {
    auto material = garage::Paint(name, colour, true);
    material->SetRenderQueue(kTransparentRenderQueue);
    return material;
}

}  // namespace content::gameplay
