/*
 * Changes a material's emission keyword and its global illumination flag together, so the
 * surface's own glow and the light it lends the scene stay in step.
 */
#include "game/effects/EmissionSwitch.h"

#include "engine/render/Material.h"

namespace effects {

void SetMaterialEmission(const std::shared_ptr<engine::Material>& material, bool enable) {
    if (!material) return;
    if (enable) {
        material->EnableKeyword(engine::Material::kEmissionKeyword);
        material->SetGlobalIlluminationFlags(engine::EmissionIllumination::Realtime);
    } else {
        material->DisableKeyword(engine::Material::kEmissionKeyword);
        material->SetGlobalIlluminationFlags(engine::EmissionIllumination::EmissiveIsBlack);
    }
}

}  // namespace effects
