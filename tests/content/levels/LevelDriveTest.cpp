#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/levels/LevelCatalogue.h"
#include "engine/core/Transform.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointContainer.h"
#include "platform/vehicle/WheelCollider.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

using namespace content::levels;
using engine::Vector3;

// The road centre lines of the maps with road grids (the same both ways);
// none on open ground, where the way is straight from point to point.
struct Grid {
    content::maps::MapId map;
    std::vector<float> roads;
};
const Grid kGrids[] = {
    {content::maps::MapId::City, {-280, -200, -120, -40, 40, 120, 200, 280}},
    {content::maps::MapId::Snow, {-200, -70, 70, 200}},
    {content::maps::MapId::Desert, {-250, 0, 250}},
    {content::maps::MapId::DriftArena, {}},
};

std::optional<size_t> RoadAt(const Grid& grid, float coordinate) {
    for (size_t i = 0; i < grid.roads.size(); ++i)
        if (std::abs(coordinate - grid.roads[i]) <= 4) return i;
    return std::nullopt;
}

bool OnRoad(const Grid& grid, const Vector3& p) {
    return grid.roads.empty() || RoadAt(grid, p.x) || RoadAt(grid, p.z);
}

// Corners of the shortest way along the roads from a to b (both on roads)
// that does not turn back the way the car came (`heading`).
std::vector<Vector3> Corners(const Grid& grid, const Vector3& a, const Vector3& b, const Vector3& heading) {
    const auto ax = RoadAt(grid, a.x), az = RoadAt(grid, a.z), bx = RoadAt(grid, b.x), bz = RoadAt(grid, b.z);
    const auto& r = grid.roads;
    if (r.empty() || (ax && bx && *ax == *bx) || (az && bz && *az == *bz)) return {};
    std::vector<std::vector<Vector3>> ways;
    if (ax && bz) ways.push_back({{r[*ax], 0, r[*bz]}});
    if (az && bx) ways.push_back({{r[*bx], 0, r[*az]}});
    for (float road : r) {
        if (ax && bx) ways.push_back({{r[*ax], 0, road}, {r[*bx], 0, road}});
        if (az && bz) ways.push_back({{road, 0, r[*az]}, {road, 0, r[*bz]}});
    }
    std::vector<Vector3> best;
    float shortest = 1e9f;
    for (const auto& way : ways) {
        float length = glm::length(way.front() - a) + glm::length(b - way.back());
        for (size_t i = 1; i < way.size(); ++i) length += glm::length(way[i] - way[i - 1]);
        const Vector3 first = way.front() - a;
        if (glm::length(first) > 1 && glm::dot(glm::normalize(first), heading) < -0.5f) length += 1e5f;
        if (length < shortest) shortest = length, best = way;
    }
    return best;
}

// A careful driver: the AI at its default 90 km/h cap and 28 km/h corners,
// along the roads from the start through every objective point in order.
// Returns the seconds it took, or nothing when it did not get round.
std::optional<double> DriveLevel(const Grid& grid, const LevelPlan& level) {
    testing_support::TestWorld tw;
    const content::maps::MapInfo info = content::maps::BuildMap(tw.world(), level.map);
    std::vector<Vector3> targets;
    for (const Objective& objective : level.objectives)
        for (const Vector3& p : objective.points) targets.push_back(p);
    std::vector<Vector3> route;
    Vector3 at = level.vehicleStart.position;
    Vector3 heading = engine::math::Euler(Vector3{0, level.vehicleStart.yaw, 0}) * Vector3{0, 0, 1};
    for (const Vector3& target : targets) {
        for (const Vector3& corner : Corners(grid, at, target, heading)) route.push_back(corner);
        route.push_back(target);
        if (route.size() >= 2 && glm::length(route.back() - route[route.size() - 2]) > 1)
            heading = glm::normalize(route.back() - route[route.size() - 2]);
        else if (glm::length(target - at) > 1)
            heading = glm::normalize(target - at);
        at = target;
    }
    auto& container = tw->Create<vehicle::WaypointContainer>("Route");
    container.points = route;
    vehicle::BuiltCar car;
    vehicle::AiCarController* driver = nullptr;
    tw->Construct([&] {
        car = vehicle::BuildCar(tw.world(), "Car", level.vehicleStart.position,
                                engine::math::Euler(Vector3{0, level.vehicleStart.yaw, 0}));
        for (auto* wheel : car.wheels) wheel->friction *= info.grip;
        driver = car.root->AddComponent<vehicle::AiCarController>();
        driver->waypointsContainer = engine::Ref<vehicle::WaypointContainer>(&container);
    });
    driver->currentWaypoint = 0;  // from the start, not from the nearest point of the loop
    size_t next = 0;
    const int frames = level.timeLimit * 60 * 2;
    for (int frame = 0; frame < frames && next < targets.size(); ++frame) {
        tw.Step();
        Vector3 offset = targets[next] - car.root->transform().position();
        offset.y = 0;
        if (glm::length(offset) < 8) ++next;
        if (next == targets.size()) return frame / 60.0;
    }
    return std::nullopt;
}

// Levels whose every point lies on a road (or anywhere in the open arena).
TEST(LevelDriveTest, ACarefulDriverFinishesEveryRoadAndArenaLevelInTime) {
    for (const Grid& grid : kGrids) {
        int driven = 0;
        for (const LevelPlan& level : GameLevels().levels) {
            if (level.map != grid.map) continue;
            bool onRoads = OnRoad(grid, level.vehicleStart.position);
            for (const Objective& objective : level.objectives)
                for (const Vector3& p : objective.points) onRoads = onRoads && OnRoad(grid, p);
            if (!onRoads) continue;  // the way into a block or onto the sand is not a road the AI knows
            SCOPED_TRACE("mode " + std::to_string(level.levelMode) + " level " + std::to_string(level.level));
            const std::optional<double> seconds = DriveLevel(grid, level);
            ASSERT_TRUE(seconds.has_value()) << "did not get round";
            EXPECT_LT(*seconds, level.timeLimit);
            ++driven;
        }
        EXPECT_GE(driven, 4) << content::maps::MapName(grid.map);
    }
}

}  // namespace
}  // namespace content_test
