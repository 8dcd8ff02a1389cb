#include <gtest/gtest.h>

#include "content/maps/GameMaps.h"
#include "engine/core/Transform.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

using content::maps::MapId;
using engine::Vector3;

struct FlatOutRun {
    float topSpeed = 0;  // km/h
    float distance = 0;  // metres from the start
};

// The starter car (Policecar1) as the gameplay scene sets it up: 1.3 t,
// 0.36 m wheels, capped at 195 km/h; flat out along a straight road.
FlatOutRun FlatOut(MapId map, const Vector3& from, float yaw, double seconds) {
    testing_support::TestWorld tw;
    const content::maps::MapInfo info = content::maps::BuildMap(tw.world(), map);
    vehicle::CarDesign design;
    design.mass = 1300;
    design.wheelRadius = 0.36f;
    design.mountHeight = 0.5f;
    auto car = vehicle::BuildCar(tw.world(), "Car", from, engine::math::Euler(Vector3{0, yaw, 0}), design,
                                 [&](vehicle::BuiltCar& c) {
                                     c.controller->externalController = true;
                                     c.controller->engineRunning = true;
                                     c.controller->maxSpeed = 195;
                                     for (auto* wheel : c.wheels) wheel->friction *= info.grip;
                                 });
    tw.StepSeconds(0.5);
    const Vector3 start = car.root->transform().position();
    FlatOutRun run;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        car.controller->SetInputs(1, 0, 0, 0);
        tw.Step();
        run.topSpeed = std::max(run.topSpeed, car.controller->speed());
    }
    run.distance = glm::length(car.root->transform().position() - start);
    return run;
}

// The level time limits assume 15 m/s (54 km/h) on average along a route:
// about a third of the 148 km/h the car reaches in 15 s on a straight, leaving
// the rest for corners, junctions and traffic.
TEST(CarSpeedTest, TheStarterCarOnARoadIsFastEnoughForTheTimeLimits) {
    const FlatOutRun city = FlatOut(MapId::City, {-37, 0.6f, -270}, 0, 15);
    EXPECT_GT(city.topSpeed, 140);
    EXPECT_GT(city.distance, 380) << "over 25 m/s on average from a standing start";
    const FlatOutRun snow = FlatOut(MapId::Snow, {-67.5f, 0.6f, -190}, 0, 12);
    EXPECT_GT(snow.topSpeed, 105) << "low grip slows the start, not the straight";
    EXPECT_GT(snow.distance, 180) << "snow levels allow 12 m/s on average: 144 m in 12 s";
}

}  // namespace
}  // namespace content_test
