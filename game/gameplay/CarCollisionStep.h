#pragma once
// The game's part of a car's collision step. While the player walks, the
// car's collisions are ignored entirely (no crash sound, no damage, no camera
// shake). While the player drives, a hard hit of a car whose `takedamege`
// flag is off ends after the crash sound; with the flag on, the car in use
// (the level manager's selected car) pays one collision's health to its
// Playerhitcar first.

namespace vehicle {
class VehicleController;
}

namespace gameplay {

void HookCollisionStep(vehicle::VehicleController& car);

}  // namespace gameplay
