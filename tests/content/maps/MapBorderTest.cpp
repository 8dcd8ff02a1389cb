/*
 * Drives a car at full throttle at the border of each listed map, once for each of four headings,
 * and checks where it ends up. Each run gets a new world, map and car, so no run inherits a wreck
 * or a knocked-over prop. The loop records the highest speed and the farthest point reached, and
 * the checks after it combine these with the car's final state.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/maps/GameMaps.h"
#include "engine/core/Transform.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

using content::maps::MapId;
using engine::Vector3;

struct Crossing {
    MapId map;
    Vector3 from;  // a spot with a clear run to every edge
};

// A car at full throttle toward each edge of each map: the border stops it
// inside the drivable area, standing on the map.
TEST(MapBorderTest, ACarDrivenFlatOutAtEveryEdgeStaysInside) {
    // The starts are 0.6 m up, so the car drops onto its wheels and does not begin inside the
    // ground.
    const Crossing crossings[] = {
        {MapId::City, {-40, 0.6f, -40}}, {MapId::Snow, {-70, 0.6f, -70}},        {MapId::Desert, {0, 0.6f, 0}},
        {MapId::Stunt, {0, 0.6f, 0}},    {MapId::DriftArena, {7.5f, 0.6f, 100}},
    };
    for (const Crossing& crossing : crossings)
        for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            SCOPED_TRACE(std::string(content::maps::MapName(crossing.map)) + " heading " + std::to_string(yaw));
            testing_support::TestWorld tw;
            const content::maps::MapInfo info = content::maps::BuildMap(tw.world(), crossing.map);
            auto car = vehicle::BuildCar(tw.world(), "Car", crossing.from, engine::math::Euler(Vector3{0, yaw, 0}), {},
                                         [](vehicle::BuiltCar& c) {
                                             // Both flags are set while the car is being built, so
                                             // the controller has them before the first step. The
                                             // test itself then supplies the pedals through
                                             // SetInputs.
                                             c.controller->externalController = true;
                                             c.controller->engineRunning = true;
                                         });
            float topSpeed = 0;
            Vector3 farthest = crossing.from;
            // That is 1800 steps, or 30 seconds at 60 steps a second.
            for (int frame = 0; frame < 60 * 30; ++frame) {
                car.controller->SetInputs(1, 0, 0, 0);
                tw.Step();
                topSpeed = std::max(topSpeed, car.controller->speed());
                const Vector3 p = car.root->transform().position();
                // Keeps the outermost point, not the last one, so a car that broke through the
                // border and came back would still be noticed.
                if (glm::length(p - crossing.from) > glm::length(farthest - crossing.from)) farthest = p;
            }
            // A car that never got going would pass the border checks below without testing the
            // border.
            EXPECT_GT(topSpeed, 70) << "the run was long enough to reach speed";
            // The limits allow 1 m on either side, as the car's centre may press a little past the
            // line when it hits the border.
            EXPECT_GT(farthest.x, info.boundsMin.x - 1);
            EXPECT_LT(farthest.x, info.boundsMax.x + 1);
            EXPECT_GT(farthest.z, info.boundsMin.z - 1);
            EXPECT_LT(farthest.z, info.boundsMax.z + 1);
            const Vector3 end = car.root->transform().position();
            EXPECT_GT(end.y, info.boundsMin.y - 1) << "still on the map";
            // The absolute value also covers a car that is rolling backwards after the impact.
            EXPECT_LT(std::abs(car.controller->speed()), 15) << "stopped at the edge";
        }
}

}  // namespace
}  // namespace content_test
