/*
 * Lights a material's emission while the car's brake input is above zero. `isBraking` remembers
 * the lit state between frames, so the emission is switched off once per release, while each
 * braking frame switches it on again.
 */
#include "game/effects/BrakeEmissionController.h"

#include "engine/render/Material.h"
#include "game/effects/EmissionSwitch.h"
#include "platform/vehicle/VehicleController.h"

PATROL_REFLECT(BrakeEmissionController) {
    type.field("carController", &BrakeEmissionController::carController);
    type.field("emissionMaterial", &BrakeEmissionController::emissionMaterial);
    type.field("emissionIntensity", &BrakeEmissionController::emissionIntensity);
    type.field("isBraking", &BrakeEmissionController::isBraking);
    type.method("SetEmission", &BrakeEmissionController::SetEmission);
}

void BrakeEmissionController::Update() {
    if (carController && carController->brakeInput > 0) {
        isBraking = true;
        SetEmission(true);
    } else if (isBraking) {
        // Losing `carController` while braking also leads here, so the emission does not stay lit.
        isBraking = false;
        SetEmission(false);
    }
}

void BrakeEmissionController::SetEmission(bool enable) {
    effects::SetMaterialEmission(emissionMaterial, enable);
}
