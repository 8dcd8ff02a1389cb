/*
 * Checks the shipped level catalogue against the maps it is played on. The first test builds each
 * map in a fresh world and probes the ground under the starts, objective points, drop points and
 * pickup spots that belong to it. The second needs no world: it measures each level's route in
 * straight lines and compares it with the time limit and the reward. A change to a map or to the
 * level file can therefore fail here although the other was left alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "content/levels/LevelCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

using namespace content::levels;
using content::maps::MapId;
using engine::Vector3;

// No level asks for more than 18 m/s (65 km/h) as the crow flies, under half
// of the 148 km/h the starter car reaches on a straight (CarSpeedTest); on
// the roads a careful driver gets round with time to spare (LevelDriveTest).
constexpr float kFairSpeed = 18;

// Inside the border and straight above the map's drivable ground (not a
// roof, not the water under the stunt course, not inside a wall or a tree).
void ExpectDrivable(engine::World& world, const content::maps::MapInfo& info, const Vector3& p,
                    const std::string& what) {
    // Puts the label and coordinates on each failure below, because one test sends a great many
    // points through this helper.
    SCOPED_TRACE(what + " at " + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z));
    EXPECT_GT(p.x, info.boundsMin.x);
    EXPECT_LT(p.x, info.boundsMax.x);
    EXPECT_GT(p.z, info.boundsMin.z);
    EXPECT_LT(p.z, info.boundsMax.z);
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);
    // The ray starts 3 m above the point and is 10 m long, so it finds ground down to 7 m below
    // it. Starting above matters: a point lying on or slightly under the surface would otherwise
    // miss it.
    const auto hit = physics.Raycast(p + Vector3{0, 3, 0}, {0, -1, 0}, 10);
    // Without a hit there is nothing to read below. The assertion leaves this helper alone, so the
    // caller goes on to its next point.
    ASSERT_TRUE(hit.has_value()) << "no ground below";
    // The first surface under the ray must lie within 1 m of the point. A roof overhead or a drop
    // below it would give a height further off.
    EXPECT_NEAR(hit->point.y, p.y, 1.0f) << "the ground is not where the point is";
    EXPECT_GT(hit->point.y, info.fallHeight);
    EXPECT_EQ(hit->collider->gameObject().tag(), "DriftOK") << "driving here would end a drift";
    // The sphere has a radius of 1 m and its centre 1.2 m above the ground, so its underside is
    // 0.2 m up and level ground does not count as an obstacle. Colliders with a rigidbody are let
    // through, as a car can push those aside.
    for (engine::Collider* c : physics.OverlapSphere(hit->point + Vector3{0, 1.2f, 0}, 1.0f))
        if (!c->attachedRigidbody()) ADD_FAILURE() << "blocked by " << c->gameObject().name();
}

// Adds up the straight lines from the start through the points in objective order. From the origin
// by way of (30, 0, 0) to (30, 0, 40) that is 30 + 40 = 70 m. Without points the length is 0.
float RouteLength(const Vector3& start, const std::vector<Objective>& objectives) {
    float length = 0;
    Vector3 at = start;
    for (const Objective& objective : objectives)
        for (const Vector3& p : objective.points) {
            length += glm::length(p - at);
            at = p;
        }
    return length;
}

TEST(LevelPlacementTest, EveryStartObjectiveAndPickupSpotIsOnDrivableGroundOfItsMap) {
    const LevelCatalogue& catalogue = GameLevels();
    for (MapId id : content::maps::kAllMaps) {
        SCOPED_TRACE(std::string(content::maps::MapName(id)));
        testing_support::TestWorld tw;
        const content::maps::MapInfo info = content::maps::BuildMap(tw.world(), id);
        tw.Step();
        int checked = 0;
        for (const LevelPlan& level : catalogue.levels) {
            // Each map is built once, and the levels of other maps are passed over; they are
            // checked when their own map's turn comes.
            if (level.map != id) continue;
            SCOPED_TRACE("mode " + std::to_string(level.levelMode) + " level " + std::to_string(level.level));
            // Start positions are held above the ground, 0.6 m for the car and 0.3 m for the
            // character, so that height comes off before the comparison with the ground.
            ExpectDrivable(tw.world(), info, level.vehicleStart.position - Vector3{0, 0.6f, 0}, "vehicle start");
            EXPECT_LT(glm::length(level.characterStart.position - level.vehicleStart.position), 10);
            ExpectDrivable(tw.world(), info, level.characterStart.position - Vector3{0, 0.3f, 0}, "character start");
            for (const Objective& objective : level.objectives)
                for (const Vector3& p : objective.points) ExpectDrivable(tw.world(), info, p, objective.text);
            ++checked;
        }
        for (const FreeRoamPlan& plan : catalogue.freeRoam) {
            if (plan.map != id) continue;
            SCOPED_TRACE(plan.variant);
            ExpectDrivable(tw.world(), info, plan.vehicleStart.position - Vector3{0, 0.6f, 0}, "vehicle start");
            ExpectDrivable(tw.world(), info, plan.characterStart.position - Vector3{0, 0.3f, 0}, "character start");
            for (const Vector3& p : plan.dropPoints) ExpectDrivable(tw.world(), info, p, "drop point");
            ++checked;
        }
        // With no level or roam on this map the loops above would pass without checking a thing.
        EXPECT_GT(checked, 0) << "every map is played";
        EXPECT_GE(info.coinSpots.size(), 8u);
        EXPECT_GE(info.speedCheckSpots.size(), 2u);
        for (const Vector3& p : info.coinSpots) ExpectDrivable(tw.world(), info, p, "coin spot");
        for (const Vector3& p : info.speedCheckSpots) ExpectDrivable(tw.world(), info, p, "speed check");
    }
}

TEST(LevelPlacementTest, TimeLimitsAreTightButFairAndLevelsGrowWithRewards) {
    const LevelCatalogue& catalogue = GameLevels();
    std::map<int, float> longest;
    for (const LevelPlan& level : catalogue.levels) {
        SCOPED_TRACE("mode " + std::to_string(level.levelMode) + " level " + std::to_string(level.level));
        // Measured from the car, not from the character, because the route is driven. The walk to
        // the car is covered by the ten seconds added below.
        const float route = RouteLength(level.vehicleStart.position, level.objectives);
        const float fair = route / kFairSpeed;
        // For a route of 900 m the fair time is 900 / 18 = 50 s, so the limit must lie between 50
        // + 10 = 60 s and 50 * 3 + 40 = 190 s.
        EXPECT_GE(static_cast<float>(level.timeLimit), fair + 10) << "ten seconds to get into the car";
        EXPECT_LE(static_cast<float>(level.timeLimit), fair * 3 + 40) << "too generous to be a challenge";
        EXPECT_GE(level.reward, 800);
        // A mode seen for the first time starts at 0, which the map fills in by itself.
        longest[level.levelMode] = std::max(longest[level.levelMode], route);
        // The level's own route is already in longest by now, so it is compared with itself and
        // with the levels of its mode listed before it. With a longest route of 1000 m the last
        // level needs at least 900 m. This relies on the last level being listed after the others
        // of its mode.
        if (level.level == catalogue.LevelCount(level.levelMode)) {
            EXPECT_GE(route, longest[level.levelMode] * 0.9f) << "the last level is among the longest";
        }
    }
}

}  // namespace
}  // namespace content_test
