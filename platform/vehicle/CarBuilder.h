#pragma once
// Assembles a drivable car: a Rigidbody with a box body on the vehicle layer,
// a chassis child (body lean), and four wheel mounts (front left, front right,
// rear left, rear right) each with its wheel model as first child. Meshes are
// the caller's: it may hang renderers on `chassis` and the wheel models.

#include <array>
#include <functional>
#include <string>

#include "engine/core/World.h"

namespace vehicle {

class VehicleController;
class WheelCollider;

inline constexpr int kVehicleLayer = 8;

struct CarDesign {
    float mass = 1200;
    engine::Vector3 bodySize{1.8f, 0.7f, 4.2f};
    float bodyBottom = 0.55f;  // local height of the body's underside
    float wheelTrack = 1.6f;   // left to right
    float wheelBase = 2.6f;    // front to rear
    float mountHeight = 0.5f;  // local height of the suspension tops
    float wheelRadius = 0.35f;
    float centerOfMassHeight = 0.45f;
};

struct BuiltCar {
    engine::GameObject* root = nullptr;
    VehicleController* controller = nullptr;
    engine::GameObject* chassis = nullptr;
    std::array<WheelCollider*, 4> wheels{};  // FL, FR, RL, RR
};

// Builds inside a construction scope, so everything wakes wired. The engine
// starts off; the caller may set controller fields in `configure` before Awake.
BuiltCar BuildCar(engine::World& world, std::string name, const engine::Vector3& position,
                  const engine::Quaternion& rotation, const CarDesign& design = {},
                  const std::function<void(BuiltCar&)>& configure = {});

}  // namespace vehicle
