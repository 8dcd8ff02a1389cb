/*
 * Runs computer-driven traffic in a small world and judges it by where the cars end up. The
 * fixture tests lay lane points on flat ground, put cars on them directly or through a spawner,
 * step the world, then check positions, speeds, junction claims or spawner counts. Lane points are
 * numbered in the order they are added, so the numbers given to CarAt depend on the AddStraight
 * calls before it. Target speeds are in km/h, distances in metres, and 60 steps make one second.
 * The junction conflict check needs no world: it calls a static function on hand-written paths.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "platform/traffic/JunctionClaims.h"
#include "platform/traffic/RoadNetwork.h"
#include "platform/traffic/TrafficAI.h"
#include "platform/traffic/TrafficCar.h"
#include "platform/traffic/TrafficSpawner.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "support/AllocationCount.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;

// Open ground with a road network built by each test.
class TrafficTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The box is 1 m thick and centred at y = -0.5, so its top face lies at y = 0, the height
        // of the lanes. It reaches 600 m from the origin along X and Z, enough for the longest
        // lanes here, which run from -300 to 300.
        auto& ground = tw->CreateGameObject("Ground");
        ground.transform().SetPosition(Vector3{0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>()->SetSize(Vector3{1200, 1, 1200});
        tw->Construct([&] { network = &tw->Create<traffic::RoadNetwork>("Roads"); });
    }
    // A closed one-way loop around a square of side `side` centred on the origin.
    void AddLoop(float side, float spacing = 10) {
        const float h = side * 0.5f;
        // The order of the corners sets the driving direction. With side 120, h is 60 and the
        // first side runs from (-60, -60) to (-60, 60) in x and z, so traffic sets off towards +Z.
        const Vector3 corners[4] = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
        uint32_t firstOfLoop = traffic::RoadNetwork::kNone, previousEnd = traffic::RoadNetwork::kNone;
        for (int i = 0; i < 4; ++i) {
            // Each side gets its own first and last point, so two lane points lie on every corner.
            // They are not connected by position: the AddLane calls join the end of one side to
            // the start of the next.
            auto [first, last] = network->AddStraight(corners[i], corners[(i + 1) % 4], spacing);
            if (previousEnd != traffic::RoadNetwork::kNone)
                network->AddLane(previousEnd, first);
            else
                firstOfLoop = first;
            previousEnd = last;
        }
        // Closes the ring. Without this lane the fourth side would be a dead end and a car would
        // run out of road after one lap.
        network->AddLane(previousEnd, firstOfLoop);
    }
    // `point` is a lane point number. On a straight that starts at z = -300 with 10 m spacing and
    // is added first, point 6 is z = -240.
    traffic::TrafficCar* CarAt(uint32_t point, float speed) {
        traffic::TrafficCar* car = traffic::BuildTrafficCar(tw.world(), network, 0);
        car->targetSpeed = speed;
        car->PlaceAt(point);
        return car;
    }
    // Measured from centre to centre, so two cars standing bumper to bumper still have a gap of
    // about one car length.
    float Gap(traffic::TrafficCar* a, traffic::TrafficCar* b) const {
        return glm::length(a->transform().position() - b->transform().position());
    }

    testing_support::TestWorld tw;
    // Lives in the world held by `tw`. Null until SetUp has run, and new for every test because
    // gtest builds a fresh fixture object each time.
    traffic::RoadNetwork* network = nullptr;
};

TEST_F(TrafficTest, ACarFollowsItsLanesAroundTheLoop) {
    AddLoop(120);
    // 40 km/h is about 11.1 m/s, so the 45 s below allow some 500 m, a little more than one lap of
    // 480 m.
    auto* car = CarAt(0, 40);
    float farthestFromLane = 0;
    bool sawEachSide[4] = {};
    for (int i = 0; i < 60 * 45; ++i) {
        tw.Step();
        const Vector3 p = car->transform().position();
        // Distance to the nearest of the lines x = ±60 and z = ±60; the inner abs folds opposite
        // sides together. At x = -57, z = 20 it is min(3, 40) = 3.
        const float offLane = std::min(std::abs(std::abs(p.x) - 60), std::abs(std::abs(p.z) - 60));
        farthestFromLane = std::max(farthestFromLane, offLane);
        // The start corner already sets two of these flags. The other two show that the car really
        // travelled, since one that never moved would pass the lane distance check.
        if (p.x < -50) sawEachSide[0] = true;
        if (p.z > 50) sawEachSide[1] = true;
        if (p.x > 50) sawEachSide[2] = true;
        if (p.z < -50) sawEachSide[3] = true;
    }
    for (bool seen : sawEachSide) EXPECT_TRUE(seen);
    EXPECT_LT(farthestFromLane, 8);
    EXPECT_GT(car->transform().up().y, 0.9f);
}

TEST_F(TrafficTest, KeepsItsDistanceBehindASlowerCar) {
    network->AddStraight(Vector3{0, 0, -300}, Vector3{0, 0, 300}, 10);
    // Points 6 and 1 are z = -240 and z = -290, so the faster car starts 50 m behind and must come
    // down from 60 to 20 km/h.
    auto* slow = CarAt(6, 20);
    auto* fast = CarAt(1, 60);
    float closest = 1e9f;
    for (int i = 0; i < 60 * 20; ++i) {
        tw.Step();
        closest = std::min(closest, Gap(slow, fast));
    }
    auto* ai = fast->GetComponent<traffic::TrafficAI>();
    // This looks at the smallest gap of the whole run, so it lets the follower dip to 60 % of
    // minimumGap while it is still slowing down.
    EXPECT_GT(closest, 4.2f + ai->minimumGap * 0.6f) << "came too close";
    // This looks at the gap at the end. Dividing by 3.6 turns 20 km/h into about 5.56 m/s, which
    // times timeGap is the distance kept for speed; 10 m of slack is added.
    EXPECT_LT(Gap(slow, fast), 4.2f + ai->minimumGap + 20.0f / 3.6f * ai->timeGap + 10) << "fell far behind";
    EXPECT_NEAR(fast->GetComponent<vehicle::VehicleController>()->speed(), 20, 5) << "matches the car ahead";
}

TEST_F(TrafficTest, StopsForAnObstacleInItsLaneAndGoesOnWhenItIsGone) {
    network->AddStraight(Vector3{0, 0, -300}, Vector3{0, 0, 300}, 10);
    auto& block = tw->CreateGameObject("Block");
    block.transform().SetPosition(Vector3{0, 1, -200});
    block.AddComponent<engine::BoxCollider>()->SetSize(Vector3{6, 2, 1});
    auto* car = CarAt(1, 50);
    tw.StepSeconds(15);
    auto* controller = car->GetComponent<vehicle::VehicleController>();
    EXPECT_LT(std::abs(controller->speed()), 1);
    // The limit is z = -203.6: half the block's thickness, 2.1 m from the car's centre to its
    // front, and 1 m of clear road.
    EXPECT_LT(car->transform().position().z, -200 - 0.5f - 2.1f - 1);
    // Taking the block away shows that the car was waiting for it. A car that had stopped for good
    // would also have passed the two checks above.
    tw->Destroy(&block);
    tw.StepSeconds(5);
    EXPECT_GT(controller->speed(), 20);
}

TEST_F(TrafficTest, TheGameCanHandTheCarToThePlayerByDisablingTheTrafficComponents) {
    network->AddStraight(Vector3{0, 0, -300}, Vector3{0, 0, 300}, 10);
    auto* car = CarAt(1, 50);
    tw.StepSeconds(2);
    auto* controller = car->GetComponent<vehicle::VehicleController>();
    ASSERT_TRUE(controller->externalController);
    car->GetComponent<traffic::TrafficAI>()->SetEnabled(false);
    car->GetComponent<traffic::TrafficAntiRoll>()->SetEnabled(false);
    car->SetEnabled(false);
    // Checked once the three traffic components are off. The gas must be back at 0 as well, or the
    // player would take over a car that still holds the throttle of the traffic driver.
    EXPECT_FALSE(controller->externalController) << "the player's input drives it now";
    EXPECT_EQ(controller->gasInput, 0);
    // Enabling TrafficAI is enough to claim the controller again, although the other two
    // components stay off.
    car->GetComponent<traffic::TrafficAI>()->SetEnabled(true);
    EXPECT_TRUE(controller->externalController);
}

TEST_F(TrafficTest, ALaneToAnUnknownPointIsRefused) {
    network->AddPoint(Vector3{0});
    // The network holds just point 0 here. A refused lane must return false, log both ends with
    // the point count, and leave no lane behind at point 0.
    EXPECT_FALSE(network->AddLane(0, 7));
    EXPECT_TRUE(tw.LogContains("RoadNetwork: no lane from point 0 to point 7 (1 points)"));
    EXPECT_TRUE(network->lanesFrom(0).empty());
}

TEST_F(TrafficTest, TheSpawnerKeepsItsCountAroundAMovingCentre) {
    AddLoop(500);
    traffic::TrafficSpawner* spawner = nullptr;
    engine::GameObject* centre = nullptr;
    tw->Construct([&] {
        centre = &tw->CreateGameObject("SpawnCentre");
        centre->transform().SetPosition(Vector3{-250, 0, -250});
        spawner = &tw->Create<traffic::TrafficSpawner>("Traffic");
        spawner->spawnCenter = engine::Ref<engine::Transform>(&centre->transform());
        spawner->network = engine::Ref<traffic::RoadNetwork>(network);
        spawner->carCount = 8;
    });
    tw.StepSeconds(2);
    EXPECT_EQ(spawner->liveCount(), 8u);
    // Drive the centre along the loop, faster than traffic.
    const Vector3 path[4] = {{-250, 0, 250}, {250, 0, 250}, {250, 0, -250}, {-250, 0, -250}};
    for (const Vector3& to : path) {
        const Vector3 from = centre->transform().position();
        // One leg is 500 m in 20 s, which is 90 km/h. The loop includes i = 1200, where the
        // fraction is exactly 1, so the centre lands on the corner and the next leg starts from
        // there.
        for (int i = 1; i <= 20 * 60; ++i) {
            centre->transform().SetPosition(glm::mix(from, to, static_cast<float>(i) / (20 * 60)));
            tw.Step();
        }
        // Run directly before the checks, so that cars are measured against despawnDistance right
        // after a pass and not at some moment between two passes.
        spawner->Refresh();
        EXPECT_EQ(spawner->liveCount(), 8u);
        for (const auto& car : spawner->cars()) {
            ASSERT_TRUE(car->gameObject().activeSelf());
            Vector3 d = car->transform().position() - centre->transform().position();
            // The range is judged on the ground plane, so the height of a car's origin does not
            // count.
            d.y = 0;
            EXPECT_LT(glm::length(d), spawner->despawnDistance);
        }
    }
    // A destroyed car is replaced.
    ASSERT_EQ(spawner->cars().size(), 8u);
    // The size was asserted just before because front() on an empty container is undefined. The
    // tag search below also proves that the destroyed car is gone from the world and that exactly
    // one new car took its place.
    tw->Destroy(&spawner->cars().front()->gameObject());
    tw.StepSeconds(1.5);
    EXPECT_EQ(spawner->liveCount(), 8u);
    EXPECT_EQ(tw->FindGameObjectsWithTag("TrafficCar").size(), 8u);
}

TEST_F(TrafficTest, SteadyTrafficThroughJunctionsAllocatesNothing) {
    AddLoop(100);
    network->AddJunction(Vector3{-50, 0, -50}, 9);
    network->AddJunction(Vector3{50, 0, 50}, 9);
    traffic::TrafficSpawner* spawner = nullptr;
    tw->Construct([&] {
        // Someone else's body beside the road, which every placement looks out for.
        auto& parked = tw->CreateGameObject("Parked");
        parked.transform().SetPosition(Vector3{-40, 1, 0});
        parked.AddComponent<engine::BoxCollider>()->SetSize(Vector3{2, 1.5f, 4.5f});
        parked.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        // Off centre, so cars leave the range on every lap and are put back.
        auto& centre = tw->CreateGameObject("SpawnCentre");
        centre.transform().SetPosition(Vector3{-50, 0, -50});
        spawner = &tw->Create<traffic::TrafficSpawner>("Traffic");
        spawner->spawnCenter = engine::Ref<engine::Transform>(&centre.transform());
        spawner->network = engine::Ref<traffic::RoadNetwork>(network);
        spawner->carCount = 4;
        spawner->spawnMinDistance = 0;
        spawner->spawnMaxDistance = 90;
        // The far corner (50, 50) is about 141 m from the centre at (-50, -50), well past 100, so
        // a car on the loop has to leave the range.
        spawner->despawnDistance = 100;
        spawner->minimumSpacing = 20;
    });
    // Laps enough for every buffer to reach its size.
    tw.StepSeconds(60);
    ASSERT_EQ(spawner->liveCount(), 4u);
    int junctionSteps = 0, putBack = 0;
    std::vector<Vector3> last;
    // Filled before the allocation counter is read. The loop below then just overwrites these four
    // entries, so the test's own bookkeeping adds nothing to the count.
    for (const auto& car : spawner->cars()) last.push_back(car->transform().position());
    const uint64_t before = testing_support::AllocationCount();
    for (int i = 0; i < 60 * 40; ++i) {
        tw.Step();
        for (size_t c = 0; c < spawner->cars().size(); ++c) {
            const traffic::TrafficCar& car = *spawner->cars()[c];
            // Adds 1 for a car that waits at a junction or holds a claim on either one in this
            // step. The total only has to be above zero, to prove that the junction code ran while
            // allocations were counted.
            junctionSteps += car.GetComponent<traffic::TrafficAI>()->waitingAtJunction() ||
                             network->junction(0).claims.Holds(car) || network->junction(1).claims.Holds(car);
            // More than 10 m in one step of 1/60 s would be over 600 m/s, so such a jump can only
            // be the spawner moving the car.
            putBack += glm::length(car.transform().position() - last[c]) > 10;
            last[c] = car.transform().position();
        }
    }
    const uint64_t allocations = testing_support::AllocationCount() - before;
    EXPECT_GT(junctionSteps, 0) << "no car went through a junction";
    EXPECT_GT(putBack, 0) << "no car was put back on the road";
    EXPECT_EQ(allocations, 0u);
}

}  // namespace

namespace {

TEST_F(TrafficTest, CarsWithNoFreeLanePointWaitOffTheRoad) {
    network->AddStraight(Vector3{40, 0, 0}, Vector3{100, 0, 0}, 20);  // four lane points
    traffic::TrafficSpawner* spawner = nullptr;
    tw->Construct([&] {
        auto& centre = tw->CreateGameObject("SpawnCentre");
        spawner = &tw->Create<traffic::TrafficSpawner>("Traffic");
        spawner->spawnCenter = engine::Ref<engine::Transform>(&centre.transform());
        spawner->network = engine::Ref<traffic::RoadNetwork>(network);
        spawner->carCount = 8;
        // Lets one pass handle the full count, so the single step below is enough to judge the
        // result.
        spawner->spawnsPerPass = 8;
    });
    tw.Step();
    EXPECT_EQ(spawner->cars().size(), 8u);
    // cars() also holds the cars that found no place. They exist but are inactive, while
    // liveCount() counts the active ones, here one for each of the points at x = 40, 60, 80 and
    // 100.
    EXPECT_EQ(spawner->liveCount(), 4u);
    for (const auto& a : spawner->cars()) {
        for (const auto& b : spawner->cars()) {
            // Inactive cars are left out because their positions mean nothing for the spacing on
            // the road.
            if (a == b || !a->gameObject().activeSelf() || !b->gameObject().activeSelf()) continue;
            EXPECT_GE(glm::length(a->transform().position() - b->transform().position()), spawner->minimumSpacing);
        }
    }
}

}  // namespace

namespace {

// The player's car, parked (engine off) in the lane.
vehicle::BuiltCar ParkedPlayerCar(engine::World& world, const Vector3& at) {
    return vehicle::BuildCar(world, "PlayerCar", at + Vector3{0, 0.4f, 0}, engine::Quaternion{1, 0, 0, 0}, {},
                             [](vehicle::BuiltCar& car) {
                                 car.root->SetTag("Player");
                                 // Nothing calls SetInputs on this car afterwards, and with an
                                 // external controller it does not read the player's axes either,
                                 // so it stays without input.
                                 car.controller->externalController = true;
                             });
}

// Needs a BoxCollider on the root object. The result is the distance from centre to bumper as long
// as the car points along Z and its box is centred lengthwise.
float HalfLength(const engine::GameObject& car) {
    return car.GetComponent<engine::BoxCollider>()->size().z * 0.5f;
}

struct FollowCase {
    const char* name;
    float startGap;  // metres between the bumpers
};

class StopBehindTest : public TrafficTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(StopBehindTest, StopsBehindThePlayersCarAndNeverPushesIt) {
    network->AddStraight(Vector3{0, 0, -300}, Vector3{0, 0, 300}, 10);
    auto* traffic = CarAt(10, 45);  // z = -200
    auto player = ParkedPlayerCar(tw.world(), Vector3{0});
    const float bumpers = HalfLength(traffic->gameObject()) + HalfLength(*player.root);
    // The car is first built 200 m away and moved here afterwards, because the bumper distance
    // needs the colliders of both finished cars. With startGap 120 its centre goes to z = -80 +
    // bumpers.
    player.controller->ResetCar(Vector3{0, 0.4f, -200 + bumpers + GetParam().startGap}, engine::Quaternion{1, 0, 0, 0});
    tw.StepSeconds(1);
    // Taken after one second, so that the drop onto the wheels does not count as being pushed.
    const Vector3 parked = player.root->transform().position();
    float closest = 1e9f;
    for (int i = 0; i < 60 * 20; ++i) {
        tw.Step();
        closest = std::min(
            closest, glm::length(player.root->transform().position() - traffic->transform().position()) - bumpers);
    }
    EXPECT_LT(glm::length(player.root->transform().position() - parked), 0.15f) << "pushed the player's car";
    EXPECT_LT(std::abs(traffic->GetComponent<vehicle::VehicleController>()->speed()), 1);
    // The touching case starts with 0.05 m between the bumpers and could never meet a limit of 1.5
    // m. For that case the push and speed checks decide.
    if (GetParam().startGap > 1) {
        EXPECT_GT(closest, 1.5f) << "came too close";
    }
}

// The name field becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Approaches, StopBehindTest,
                         ::testing::Values(FollowCase{"FromFarBehind", 120}, FollowCase{"BumpersTouching", 0.05f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JunctionClaimsTest, WaysThatCrossOrMergeConflictAndOthersDoNot) {
    using traffic::JunctionMovement;
    // A movement is the point it enters from, the point it leaves to, and its path. This one keeps
    // to z = -3 and the westbound one to z = 3, so they stay 6 m apart, more than the 3.2 passed
    // to Crosses.
    const JunctionMovement eastbound{1, 2, {{-12, 0, -3}, {0, 0, -3}, {12, 0, -3}}};
    const JunctionMovement westbound{3, 4, {{12, 0, 3}, {0, 0, 3}, {-12, 0, 3}}};
    const JunctionMovement northbound{5, 6, {{3, 0, -12}, {3, 0, 0}, {3, 0, 12}}};
    // Its path stays at x = -3 or less while northbound runs at x = 3, so again 6 m lie between
    // them.
    const JunctionMovement rightTurnSouth{7, 8, {{-3, 0, 12}, {-3, 0, 3}, {-12, 0, 3}}};
    // Ends at point 4 like westbound and shares its line from x = 3 to x = -12, so the two must
    // conflict.
    const JunctionMovement mergingWest{9, 4, {{3, 0, 12}, {3, 0, 3}, {-12, 0, 3}}};
    struct Case {
        const char* name;
        const JunctionMovement& a;
        const JunctionMovement& b;
        bool crosses;
    } cases[] = {
        {"opposite lanes", eastbound, westbound, false},
        {"crossing", eastbound, northbound, true},
        {"the same way", eastbound, eastbound, false},
        {"turns that pass apart", rightTurnSouth, northbound, false},
        {"merging into one lane", westbound, mergingWest, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(traffic::JunctionClaims::Crosses(c.a, c.b, 3.2f), c.crosses) << c.name;
        // The answer must not depend on which car asks first, so each pair is tested both ways
        // round.
        EXPECT_EQ(traffic::JunctionClaims::Crosses(c.b, c.a, 3.2f), c.crosses) << c.name << " (swapped)";
    }
}

TEST_F(TrafficTest, CarsMeetingAtACrossroadsTakeTurns) {
    network->AddStraight(Vector3{-200, 0, 0}, Vector3{200, 0, 0}, 10);
    network->AddStraight(Vector3{0, 0, -200}, Vector3{0, 0, 200}, 10);
    network->AddJunction(Vector3{0}, 9);
    // Both reach the crossing at the same moment, and a third follows the first.
    auto* east = CarAt(14, 40);    // x = -60
    // The first straight adds 41 points, numbered 0 to 40, so 55 is the 15th point of the second
    // one: z = -200 + 14 * 10 = -60.
    auto* north = CarAt(55, 40);   // z = -60
    auto* behind = CarAt(11, 40);  // x = -90
    float closest = 1e9f;
    bool someoneWaited = false;
    for (int i = 0; i < 60 * 25; ++i) {
        tw.Step();
        closest = std::min(closest, Gap(east, north));
        // The gap between `behind` and `east` is left out: they share a lane, and this test is
        // about cars whose ways cross.
        closest = std::min(closest, Gap(behind, north));
        for (auto* car : {east, north, behind})
            someoneWaited = someoneWaited || car->GetComponent<traffic::TrafficAI>()->waitingAtJunction();
    }
    EXPECT_TRUE(someoneWaited);
    EXPECT_GT(closest, 4.5f) << "crossed each other's way";
    EXPECT_GT(east->transform().position().x, 40);
    EXPECT_GT(behind->transform().position().x, 20);
    EXPECT_GT(north->transform().position().z, 40);
    // With the cars well past the crossing, a claim still held or waited for would block later
    // traffic.
    EXPECT_EQ(network->junction(0).claims.holderCount() + network->junction(0).claims.waitingCount(), 0u)
        << "every claim let go";
}

struct StuckCase {
    const char* name;
    bool watched;     // a camera sees the stuck car
    double notYet;    // seconds into the run at which it is still waiting
    double recycled;  // by which it has been put elsewhere
};

class StuckTest : public TrafficTest, public ::testing::WithParamInterface<StuckCase> {};

TEST_P(StuckTest, TheSpawnerRecyclesACarStuckBehindAWall) {
    const StuckCase& c = GetParam();
    network->AddStraight(Vector3{0, 0, 40}, Vector3{0, 0, 300}, 10);
    auto& wall = tw->CreateGameObject("Wall");
    wall.transform().SetPosition(Vector3{0, 1, 150});
    wall.AddComponent<engine::BoxCollider>()->SetSize(Vector3{8, 2, 1});
    traffic::TrafficSpawner* spawner = nullptr;
    tw->Construct([&] {
        auto& centre = tw->CreateGameObject("SpawnCentre");
        spawner = &tw->Create<traffic::TrafficSpawner>("Traffic");
        spawner->spawnCenter = engine::Ref<engine::Transform>(&centre.transform());
        spawner->network = engine::Ref<traffic::RoadNetwork>(network);
        spawner->carCount = 1;
        spawner->spawnMinDistance = 100;
        // The range takes in the lane points at z = 100 to 130, and the wall's near face is at z =
        // 149.5. A recycled car therefore lands in front of the wall again, which is why the count
        // below is checked with "at least 1".
        spawner->spawnMaxDistance = 135;  // always just behind the wall
        if (c.watched) {
            auto& camera = tw->Create<engine::Camera>("Camera");
            camera.transform().SetPosition(Vector3{0, 12, 100});
            camera.transform().LookAt(Vector3{0, 0, 145});
        }
    });
    tw.StepSeconds(c.notYet);
    ASSERT_EQ(spawner->liveCount(), 1u);
    EXPECT_EQ(spawner->recycledCount(), 0);
    EXPECT_GT(spawner->cars().front()->stuckSeconds(), 5) << "stuck at the wall";
    // Steps only the remaining time, so `recycled` counts from the start of the run: 14 s and then
    // 6 s for the case out of sight, 30 s and then 12 s for the case in view.
    tw.StepSeconds(c.recycled - c.notYet);
    EXPECT_GE(spawner->recycledCount(), 1);
    EXPECT_EQ(spawner->liveCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sight, StuckTest,
                         ::testing::Values(StuckCase{"OutOfSight", false, 14, 20}, StuckCase{"InView", true, 30, 42}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrafficTest, ARecycledCarIsPutWhereNoCameraSeesIt) {
    // One lane ahead of the camera, one behind it, both in range.
    network->AddStraight(Vector3{-4, 0, 40}, Vector3{-4, 0, 120}, 10);
    network->AddStraight(Vector3{4, 0, -40}, Vector3{4, 0, -120}, 10);
    traffic::TrafficSpawner* spawner = nullptr;
    tw->Construct([&] {
        auto& centre = tw->CreateGameObject("SpawnCentre");
        auto& lens = tw->CreateGameObject("Camera", &centre.transform());
        lens.AddComponent<engine::Camera>();
        lens.transform().SetPosition(Vector3{0, 2, 0});  // looking along +Z
        spawner = &tw->Create<traffic::TrafficSpawner>("Traffic");
        spawner->spawnCenter = engine::Ref<engine::Transform>(&centre.transform());
        spawner->network = engine::Ref<traffic::RoadNetwork>(network);
        spawner->carCount = 1;
    });
    tw.Step();
    ASSERT_EQ(spawner->liveCount(), 1u);
    // The reference is kept through all rounds. That works because recycling moves this same car
    // and does not replace it.
    traffic::TrafficCar& car = *spawner->cars().front();
    for (int i = 0; i < 12; ++i) {
        // Drops the car 50 m below the ground, so that the Refresh that follows has to put it back
        // on a lane.
        car.GetComponent<vehicle::VehicleController>()->ResetCar(Vector3{0, -50, 0}, engine::Quaternion{1, 0, 0, 0});
        spawner->Refresh();
        // The lane behind the camera starts at z = -40 and the one ahead at z = 40, so z < -30
        // tells the two apart.
        EXPECT_LT(car.transform().position().z, -30) << "put back in front of the camera";
    }
    // One for each round. The first placement of the car does not count as a recycling.
    EXPECT_EQ(spawner->recycledCount(), 12);
}

}  // namespace
