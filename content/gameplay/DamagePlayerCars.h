#pragma once
// Health for the player cars: each car pays for hard collisions while driven,
// sounds its crashes, smokes from the bonnet when low, blackens with soot as
// it is damaged and burns when wrecked.

#include <vector>

#include "engine/core/World.h"

namespace vehicle {
class VehicleController;
}

namespace content::gameplay {

void BuildCarDamage(engine::World& world, const std::vector<vehicle::VehicleController*>& cars);

}  // namespace content::gameplay
