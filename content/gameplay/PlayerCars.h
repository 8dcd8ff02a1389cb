#pragma once
// The seven player cars of the gameplay scene: the garage's police car models
// on drivable chassis, numbered as in the garage, tagged "Player", each with
// its siren, all hidden. The map's grip is applied to every tyre.

#include <vector>

#include "engine/core/World.h"

namespace vehicle {
class VehicleController;
}

namespace content::gameplay {

struct PlayerCars {
    std::vector<vehicle::VehicleController*> cars;  // by vehicle number
};

PlayerCars BuildPlayerCars(engine::World& world, float grip);

}  // namespace content::gameplay
