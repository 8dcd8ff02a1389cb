#pragma once
// The police pursuit car of the gameplay scene: an AI-driven police car that
// heads for the player's car. It is the level manager's `PoliceCarAi`; it
// drives from the start where the level runs a pursuit and waits hidden
// otherwise.

#include "engine/core/World.h"

namespace vehicle {
class VehicleController;
}

namespace content::gameplay {

// Starts behind `start` (the pursued car's start pose), facing the same way.
engine::GameObject& BuildPoliceChase(engine::World& world, vehicle::VehicleController& pursued,
                                     const engine::Vector3& start, const engine::Quaternion& heading, bool pursuing,
                                     float grip);

}  // namespace content::gameplay
