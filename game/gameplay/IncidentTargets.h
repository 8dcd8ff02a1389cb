#pragma once
// What the level's incident triggers act on: the tag of whatever entered
// them and the car the player is driving.

#include <string_view>

namespace engine {
class Collider;
class GameObject;
}  // namespace engine
namespace vehicle {
class VehicleController;
}

namespace gameplay {

// The collider's object, or the body it is attached to, carries `tag`.
bool EnteredTagged(const engine::Collider& collider, std::string_view tag);

// The object of the body that entered (the car itself rather than one of
// its parts).
engine::GameObject& EnteredObject(const engine::Collider& collider);

// The car being driven now (the on-foot manager's CurrentCar while its status
// is CarDriving), or null while the player is on foot. Without an on-foot
// manager the level manager's car counts while its controller runs.
vehicle::VehicleController* DrivenCar();

// The on-foot manager's CurrentCar (kept after getting out), else the level
// manager's car; null when there is neither.
vehicle::VehicleController* CarAtHand();

}  // namespace gameplay
