#pragma once
// Drift scoring in the gameplay scene: a scorer on every player car, all
// linked to one drift display on its own canvas above the HUD (gauge with
// the running points and multiplier above the speed read-out, the end
// result in the middle of the screen, the coin total at the top right). The
// display shows once the player drives a car; a level that starts with the
// player at the wheel switches the driven car's scorer on at once.

#include <vector>

#include "engine/core/World.h"

namespace vehicle {
class VehicleController;
}
class DriftCanvasManager;

namespace content::gameplay {

// Call inside the scene's construction scope, before the cars wake.
DriftCanvasManager& BuildDriftScoring(engine::World& world, const std::vector<vehicle::VehicleController*>& cars,
                                      int drivenCar, bool startsDriving);

}  // namespace content::gameplay
