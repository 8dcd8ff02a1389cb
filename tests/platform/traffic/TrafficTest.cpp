#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "platform/traffic/RoadNetwork.h"
#include "platform/traffic/TrafficAI.h"
#include "platform/traffic/TrafficCar.h"
#include "platform/traffic/TrafficSpawner.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;

// Open ground with a road network built by each test.
class TrafficTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& ground = tw->CreateGameObject("Ground");
        ground.transform().SetPosition(Vector3{0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>()->SetSize(Vector3{1200, 1, 1200});
        tw->Construct([&] { network = &tw->Create<traffic::RoadNetwork>("Roads"); });
    }
    // A closed one-way loop around a square of side `side` centred on the origin.
    void AddLoop(float side, float spacing = 10) {
        const float h = side * 0.5f;
        const Vector3 corners[4] = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
        uint32_t firstOfLoop = traffic::RoadNetwork::kNone, previousEnd = traffic::RoadNetwork::kNone;
        for (int i = 0; i < 4; ++i) {
            auto [first, last] = network->AddStraight(corners[i], corners[(i + 1) % 4], spacing);
            if (previousEnd != traffic::RoadNetwork::kNone)
                network->AddLane(previousEnd, first);
            else
                firstOfLoop = first;
            previousEnd = last;
        }
        network->AddLane(previousEnd, firstOfLoop);
    }
    traffic::TrafficCar* CarAt(uint32_t point, float speed) {
        traffic::TrafficCar* car = traffic::BuildTrafficCar(tw.world(), network, 0);
        car->targetSpeed = speed;
        car->PlaceAt(point);
        return car;
    }
    float Gap(traffic::TrafficCar* a, traffic::TrafficCar* b) const {
        return glm::length(a->transform().position() - b->transform().position());
    }

    testing_support::TestWorld tw;
    traffic::RoadNetwork* network = nullptr;
};

TEST_F(TrafficTest, ACarFollowsItsLanesAroundTheLoop) {
    AddLoop(120);
    auto* car = CarAt(0, 40);
    float farthestFromLane = 0;
    bool sawEachSide[4] = {};
    for (int i = 0; i < 60 * 45; ++i) {
        tw.Step();
        const Vector3 p = car->transform().position();
        const float offLane = std::min(std::abs(std::abs(p.x) - 60), std::abs(std::abs(p.z) - 60));
        farthestFromLane = std::max(farthestFromLane, offLane);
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
    auto* slow = CarAt(6, 20);
    auto* fast = CarAt(1, 60);
    float closest = 1e9f;
    for (int i = 0; i < 60 * 20; ++i) {
        tw.Step();
        closest = std::min(closest, Gap(slow, fast));
    }
    auto* ai = fast->GetComponent<traffic::TrafficAI>();
    EXPECT_GT(closest, 4.2f + ai->minimumGap * 0.6f) << "came too close";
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
    EXPECT_LT(car->transform().position().z, -200 - 0.5f - 2.1f - 1);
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
    EXPECT_FALSE(controller->externalController) << "the player's input drives it now";
    EXPECT_EQ(controller->gasInput, 0);
    car->GetComponent<traffic::TrafficAI>()->SetEnabled(true);
    EXPECT_TRUE(controller->externalController);
}

TEST_F(TrafficTest, ALaneToAnUnknownPointIsRefused) {
    network->AddPoint(Vector3{0});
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
        for (int i = 1; i <= 20 * 60; ++i) {
            centre->transform().SetPosition(glm::mix(from, to, static_cast<float>(i) / (20 * 60)));
            tw.Step();
        }
        spawner->Refresh();
        EXPECT_EQ(spawner->liveCount(), 8u);
        for (const auto& car : spawner->cars()) {
            ASSERT_TRUE(car->gameObject().activeSelf());
            Vector3 d = car->transform().position() - centre->transform().position();
            d.y = 0;
            EXPECT_LT(glm::length(d), spawner->despawnDistance);
        }
    }
    // A destroyed car is replaced.
    ASSERT_EQ(spawner->cars().size(), 8u);
    tw->Destroy(&spawner->cars().front()->gameObject());
    tw.StepSeconds(1.5);
    EXPECT_EQ(spawner->liveCount(), 8u);
    EXPECT_EQ(tw->FindGameObjectsWithTag("TrafficCar").size(), 8u);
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
        spawner->spawnsPerPass = 8;
    });
    tw.Step();
    EXPECT_EQ(spawner->cars().size(), 8u);
    EXPECT_EQ(spawner->liveCount(), 4u);
    for (const auto& a : spawner->cars()) {
        for (const auto& b : spawner->cars()) {
            if (a == b || !a->gameObject().activeSelf() || !b->gameObject().activeSelf()) continue;
            EXPECT_GE(glm::length(a->transform().position() - b->transform().position()), spawner->minimumSpacing);
        }
    }
}

}  // namespace
