#pragma once
// Brake lamps: their material glows while the car's brake input is above 0
// and goes dark in the first frame without braking.

#include <memory>

#include "engine/core/World.h"

namespace engine {
class Material;
}
namespace vehicle {
class VehicleController;
}

class BrakeEmissionController : public engine::Behaviour {
    PATROL_OBJECT(BrakeEmissionController, engine::Behaviour);

    engine::Ref<vehicle::VehicleController> carController;
    std::shared_ptr<engine::Material> emissionMaterial;
    float emissionIntensity = 1;  // kept for the scenes; the glow is the material's own
    bool isBraking = false;

    void Update() override;
    void SetEmission(bool enable);
};
