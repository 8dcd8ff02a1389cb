#pragma once
// A world with a large static ground (optionally tilted) and one car on it.

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/DriftSignal.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace vehicle_test {

// Records every drift report the controller makes.
class DriftRecorder final : public engine::Behaviour, public vehicle::IDriftSignal {
    PATROL_OBJECT(DriftRecorder, engine::Behaviour);
    void UpdateDriftStatus(bool isDrifting) override { reports.push_back(isDrifting); }
    std::vector<bool> reports;
};

engine::GameObject& MakeGround(engine::World& world, float slopeDegrees = 0, engine::Vector3 size = {600, 1, 600});

class DrivingTest : public ::testing::Test {
protected:
    // A car settled on the ground, engine running unless told otherwise.
    vehicle::BuiltCar SpawnCar(bool engineRunning = true, engine::Vector3 at = {0, 0.6f, 0}, float yaw = 0);
    struct RecordedCar {
        vehicle::BuiltCar car;
        DriftRecorder* recorder = nullptr;
    };
    // A car with its engine running and a drift recorder on it, not yet settled.
    RecordedCar BuildRecordedCar(bool recorderEnabled = true);
    // Full throttle (or the given inputs) for `seconds`.
    void Drive(vehicle::VehicleController& car, float gas, float brake, float steer, float handbrake, double seconds);
    float SpeedKmh(const vehicle::BuiltCar& car) const { return car.controller->speed(); }

    testing_support::TestWorld tw;
};

}  // namespace vehicle_test
