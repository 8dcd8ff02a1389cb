#pragma once
// Lights or darkens a material's emission, as the siren and the brake lamps
// switch their glowing parts.

#include <memory>

namespace engine {
class Material;
}

namespace effects {

// On: the "_EMISSION" keyword with real-time emission; off: no keyword and the
// emission marked black. A null material is left alone.
void SetMaterialEmission(const std::shared_ptr<engine::Material>& material, bool enable);

}  // namespace effects
