#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/CarPilot.h"
#include "app/autoplay/RoutePlanner.h"
#include "app/autoplay/StraightWay.h"
#include "content/maps/MapKit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "platform/traffic/RoadNetwork.h"
#include "support/TestWorld.h"

namespace autoplay_test {
namespace {

using autoplay::LevelChoice;
using engine::Vector3;

TEST(LevelChoices, ReadRangesSingleLevelsAndWholeModesAndNameWhatIsWrong) {
    struct Case {
        const char* text;
        size_t count;  // 0: an error
        LevelChoice first;
    };
    const Case cases[] = {
        {"0:1-3", 3, {0, 1}}, {"2:4", 1, {2, 4}}, {"3", 10, {3, 1}}, {"0:2-3,1:5", 3, {0, 2}},
        {"0:19-25", 0, {}},   {"9", 0, {}},       {"x", 0, {}},      {"0:1-2x", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const std::vector<LevelChoice> levels = autoplay::ParseLevelChoices(c.text, error);
        ASSERT_EQ(levels.size(), c.count) << error;
        if (c.count == 0) {
            EXPECT_NE(error.find("--levels"), std::string::npos) << error;
            continue;
        }
        EXPECT_TRUE(error.empty()) << error;
        EXPECT_EQ(levels[0].mode, c.first.mode);
        EXPECT_EQ(levels[0].level, c.first.level);
    }
}

// An L of road: west to east along z = 0, then north along x = 100.
class RoadL : public ::testing::Test {
protected:
    RoadL() : roads(tw->Create<traffic::RoadNetwork>("Roads")) {
        const auto [a, corner] = roads.AddStraight({0, 0, 0}, {100, 0, 0}, 10);
        const auto [corner2, b] = roads.AddStraight({100, 0, 0}, {100, 0, 100}, 10);
        roads.AddLane(corner, corner2);
        (void)a, (void)b;
    }
    testing_support::TestWorld tw;
    traffic::RoadNetwork& roads;
};

TEST_F(RoadL, RouteFollowsTheRoadRoundTheCornerAgainstTheLanesToo) {
    for (const bool backwards : {false, true}) {
        const Vector3 from = backwards ? Vector3{98, 0, 104} : Vector3{2, 0, -3};
        const Vector3 to = backwards ? Vector3{-3, 0, 2} : Vector3{103, 0, 98};
        const std::vector<Vector3> route = autoplay::PlanRoute(&roads, from, to);
        ASSERT_GE(route.size(), 3u);
        EXPECT_EQ(route.back(), to);
        bool cornered = false;
        for (const Vector3& p : route) cornered = cornered || (std::abs(p.x - 100) < 1 && std::abs(p.z) < 1);
        EXPECT_TRUE(cornered) << "the way cuts the block instead of taking the corner";
    }
}

TEST_F(RoadL, OffRoadTargetsAreReachedFromTheNearestRoadAndNearbyOnesStraight) {
    EXPECT_EQ(autoplay::PlanRoute(nullptr, {0, 0, 0}, {50, 0, 50}), std::vector<Vector3>{Vector3(50, 0, 50)});
    const std::vector<Vector3> parkAndWalk = autoplay::PlanRoute(&roads, {0, 0, -2}, {140, 0, 100});
    ASSERT_GE(parkAndWalk.size(), 2u);
    EXPECT_EQ(parkAndWalk.back(), Vector3(140, 0, 100));
    EXPECT_EQ(parkAndWalk[parkAndWalk.size() - 2], Vector3(100, 0, 100)) << "leaves the road at its end nearest";
    EXPECT_EQ(autoplay::PlanRoute(&roads, {30, 0, 0}, {34, 0, 3}).size(), 1u) << "closer than the road";
}

TEST(CarPilot, SteersTowardsTheRouteBrakesForCornersAndBacksOutWhenHeld) {
    autoplay::CarPilot pilot;
    pilot.SetRoute({{50, 0, 50}});
    const Vector3 north{0, 0, 1};
    const autoplay::PilotControls right = pilot.Steer({0, 0, 0}, north, 1.0f / 60);
    EXPECT_GT(right.horizontal, 0.5f) << "the target lies to the right, ahead";
    EXPECT_EQ(right.vertical, 1);

    // Fast towards a point behind: brake.
    autoplay::CarPilot fast;
    fast.SetRoute({{0, 0, -300}});
    fast.Steer({0, 0, 0}, north, 1.0f / 60);
    EXPECT_LT(fast.Steer({0, 0, 0.5f}, north, 1.0f / 60).vertical, 0) << "30 m/s with the target behind";

    // Gas down, going nowhere: after a while it backs out, the wheel turned the other way.
    autoplay::CarPilot held;
    held.SetRoute({{0, 0, 100}, {100, 0, 100}});
    autoplay::PilotControls c;
    for (int frame = 0; frame < 120; ++frame) c = held.Steer({0, 0, 0}, {0.2f, 0, 0.98f}, 1.0f / 60);
    EXPECT_EQ(c.vertical, -1);
}

// A junction's turn spread over lane points, as the road network lays it:
// at speed, the pilot brakes for it well before it, not at it.
TEST(CarPilot, BrakesForAJunctionTurnSpreadOverLanePoints) {
    std::vector<Vector3> route;
    for (float x = -155; x <= -75; x += 10) route.push_back({x, 0, -202});
    for (float z = -195; z <= -75; z += 10) route.push_back({-68, 0, z});
    autoplay::CarPilot pilot;
    pilot.SetRoute(route);
    const Vector3 east{1, 0, 0};
    const float dt = 1.0f / 60;
    pilot.Steer({-103.5f, 0, -202}, east, dt);
    const autoplay::PilotControls c = pilot.Steer({-103, 0, -202}, east, dt);  // 30 m/s, 28 m before the turn
    EXPECT_NEAR(pilot.speed(), 30, 0.5f);
    EXPECT_EQ(c.vertical, -1);
}

// A target in sight off the roads is driven at straight; a wall, or a zone
// that fails the level, sends the pilot round; a ramp, a stunt zone or a
// moving car does not.
TEST(StraightWay, OnlyWallsAndHazardsStandInTheWay) {
    struct Case {
        const char* what;
        const char* tag;
        bool trigger;
        bool moves;
        bool clear;
    };
    const Case cases[] = {
        {"nothing", nullptr, false, false, true},
        {"a wall", "Untagged", false, false, false},
        {"a ramp", content::maps::MapKit::kDriveOnTag, false, false, true},
        {"a fail zone", "Fail", true, false, false},
        {"a stunt zone", "Stunt", true, false, true},
        {"a car", "Untagged", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestWorld tw;
        engine::GameObject& ground = tw->CreateGameObject("ground");
        ground.SetTag(content::maps::MapKit::kDriveOnTag);
        ground.transform().SetPosition({0, -0.5f, 50});
        ground.AddComponent<engine::BoxCollider>()->SetSize({40, 1, 140});
        if (c.tag) {
            engine::GameObject& thing = tw->CreateGameObject("thing");
            thing.SetTag(c.tag);
            thing.transform().SetPosition({0.8f, 1, 40});  // off the middle: across the car's width
            auto* box = thing.AddComponent<engine::BoxCollider>();
            box->SetSize({0.5f, 2, 0.5f});
            box->SetIsTrigger(c.trigger);
            if (c.moves) thing.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        }
        tw.Step();
        EXPECT_EQ(autoplay::StraightWayIsClear(tw.world(), {0, 0.6f, 0}, {0, 0.6f, 100}), c.clear);
        EXPECT_TRUE(autoplay::StraightWayIsClear(tw.world(), {0, 0.6f, 0}, {0, 0.6f, 30})) << "short of it";
    }
}

// The pilot opens a level from the menu of a fresh store, drives it and wins;

// A frame in which physics did not step leaves the car where it was; it is
// not a stop, and the speed over both frames is what the car did.
TEST(CarPilot, AFrameWithoutAPhysicsStepIsNotReadAsAStop) {
    autoplay::CarPilot pilot;
    pilot.SetRoute({{0, 0, 500}});
    const Vector3 north{0, 0, 1};
    const float dt = 1.0f / 60;
    pilot.Steer({0, 0, 0}, north, dt);
    pilot.Steer({0, 0, 1.0f / 3}, north, dt);  // 20 m/s
    pilot.Steer({0, 0, 1.0f / 3}, north, dt);  // no step
    EXPECT_NEAR(pilot.speed(), 20, 0.5f);
    pilot.Steer({0, 0, 1}, north, dt);  // two steps' travel at once
    EXPECT_NEAR(pilot.speed(), 20, 0.5f);
}
// then, through the menu again, a drift level, drifting on its pad.
TEST(Autoplay, WinsARoadLevelAndADriftLevelFromAFreshStore) {
    autoplay::AutoplayOptions options;
    options.levels = {{0, 1}, {3, 1}};
    const autoplay::AutoplayReport report = autoplay::RunAutoplay(options);
    ASSERT_EQ(report.levels.size(), 2u);
    EXPECT_TRUE(report.failure.empty()) << report.failure;
    for (const autoplay::LevelOutcome& level : report.levels) {
        SCOPED_TRACE("mode " + std::to_string(level.choice.mode));
        EXPECT_TRUE(level.won);
        EXPECT_GT(level.coins, 0) << "the reward reaches the store";
    }
    EXPECT_GT(report.frames, 0u);
    std::ostringstream out;
    autoplay::PrintReport(report, out);
    EXPECT_NE(out.str().find("mode 0 level  1  won"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("won 2 of 2 levels"), std::string::npos) << out.str();
}

// A short soak: random levels, advert outcomes, pauses and result buttons,
// with no error line in the log and the pilot never stuck outside a level.
TEST(Autoplay, ShortSoakPlaysItsLevelsWithoutAnErrorLine) {
    autoplay::AutoplayOptions options;
    options.soakLevels = 3;
    options.seed = 3;
    const autoplay::AutoplayReport report = autoplay::RunAutoplay(options);
    EXPECT_TRUE(report.failure.empty()) << report.failure;
    EXPECT_EQ(report.levels.size(), 3u);
    for (const autoplay::LevelOutcome& level : report.levels) EXPECT_GT(level.limit, 0);
}

}  // namespace
}  // namespace autoplay_test
