#pragma once
// The gameplay scene's effects: on every player car the siren's flashing
// lights, brake lamps that glow with the brake and a ground shadow; the view
// distances of the gameplay cameras; the horn button; and the objective
// statement and result titles typed out letter by letter.

#include <vector>

#include "engine/core/World.h"

namespace vehicle {
class VehicleController;
}

namespace content::gameplay {

// Call inside the scene's construction scope, after the cars, the cameras and
// the HUD are built.
void BuildEffects(engine::World& world, const std::vector<vehicle::VehicleController*>& cars);

}  // namespace content::gameplay
