/*
 * Lets an AI driver steer a full vehicle and checks that it follows a route, chases a target and
 * stops for obstacles. The fixture builds the ground, then the route with its points, then the
 * car, because the car's setup callback stores a reference to the route. After that the tests just
 * step the world: the AI sets the controller's inputs by itself, and the results are read from the
 * car's position, its speed and the AI's own state.
 */
#include <string>

#include "DrivingFixture.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/WaypointContainer.h"

namespace vehicle_test {
namespace {

using engine::Vector3;

// A closed 80 m square route on open ground, and an AI car at its first corner.
class AiCarTest : public DrivingTest {
protected:
    void SetUp() override {
        MakeGround(tw.world());
        tw->Construct([&] {
            route = &tw->Create<vehicle::WaypointContainer>("Route");
            for (Vector3 p : {Vector3{0, 0, 0}, Vector3{0, 0, 80}, Vector3{80, 0, 80}, Vector3{80, 0, 0}}) {
                auto& point = tw->CreateGameObject("Point", &route->transform());
                point.transform().SetPosition(p);
            }
            // Called once the four points exist as children of the route; points added later would
            // need another call.
            route->CollectChildren();
        });
        // Starts 4 m past the first corner and faces +Z, which is already the direction of the
        // first side, towards (0, 80).
        car = vehicle::BuildCar(tw.world(), "AiCar", Vector3{0, 0.6f, 4}, engine::Quaternion{1, 0, 0, 0}, {},
                                [&](vehicle::BuiltCar& c) {
                                    ai = c.root->AddComponent<vehicle::AiCarController>();
                                    ai->waypointsContainer = engine::Ref<vehicle::WaypointContainer>(route);
                                });
    }
    Vector3 CarAt() const { return car.root->transform().position(); }

    vehicle::WaypointContainer* route = nullptr;
    vehicle::BuiltCar car;
    vehicle::AiCarController* ai = nullptr;
};

TEST_F(AiCarTest, CompletesAClosedLoopAndStaysNearTheRoute) {
    float worstOffRoute = 0;
    // Ends as soon as a lap is counted, or after 70 s. One lap is 320 m.
    for (int i = 0; i < 60 * 70 && ai->lap < 1; ++i) {
        tw.Step();
        const Vector3 p = CarAt();
        // Distance to the nearest edge of the square.
        const float dx = std::min(std::abs(p.x), std::abs(p.x - 80));
        const float dz = std::min(std::abs(p.z), std::abs(p.z - 80));
        const bool inside = p.x > 0 && p.x < 80 && p.z > 0 && p.z < 80;
        // Outside the square the largest overshoot counts: at x = -3, z = 85 it is max(3, 5) = 5.
        // Inside, the distance to the nearest edge counts: at x = 10, z = 40 it is 10. A car
        // exactly on an edge is not inside and gets 0.
        const float outside = std::max({-p.x, p.x - 80, -p.z, p.z - 80, 0.0f});
        worstOffRoute = std::max(worstOffRoute, inside ? std::min(dx, dz) : outside);
    }
    EXPECT_EQ(ai->lap, 1) << "no lap in 70 s; at waypoint " << ai->currentWaypoint;
    EXPECT_LT(worstOffRoute, 14) << "cut far inside the route";
    EXPECT_GT(car.root->transform().up().y, 0.9f);
    EXPECT_TRUE(car.controller->externalController);
    EXPECT_TRUE(car.controller->engineRunning);
}

TEST_F(AiCarTest, HeadsForTheContainersTargetAndStopsShortOfIt) {
    auto& goal = tw->CreateGameObject("Goal");
    goal.transform().SetPosition(Vector3{-40, 0, 40});
    // The route still has its four points, so this also shows that a target takes precedence over
    // them. The goal lies at x = -40, on the side away from the square.
    route->target = engine::Ref<engine::Transform>(&goal.transform());
    tw.StepSeconds(20);
    const float distance = glm::length(CarAt() - goal.transform().position());
    EXPECT_LT(distance, ai->chaseStopDistance + 5);
    EXPECT_LT(std::abs(car.controller->speed()), 5);
}

TEST_F(AiCarTest, BrakesForAWallAcrossItsPath) {
    auto& wall = tw->CreateGameObject("Wall");
    wall.transform().SetPosition(Vector3{0, 1, 50});
    wall.AddComponent<engine::BoxCollider>()->SetSize(Vector3{30, 2, 1});
    bool touched = false;
    for (int i = 0; i < 60 * 15; ++i) {
        tw.Step();
        // The wall's near face is at z = 49.5. Less 2.1 m from the car's centre to its front and 5
        // cm of tolerance, contact begins at z = 47.35.
        touched = touched || CarAt().z > 50 - 0.5f - 2.1f - 0.05f;
    }
    EXPECT_FALSE(touched) << "drove into the wall, stopped at z " << CarAt().z;
    EXPECT_TRUE(ai->obstacleAhead());
    // Guards the other side: a car that never set off, or braked for something far away, would not
    // have touched the wall either.
    EXPECT_GT(CarAt().z, 25) << "stopped far too early";
}

struct StoppedAheadCase {
    const char* name;
    float startGap;  // metres between the bumpers
    float offset;    // metres the stopped car sits to the side of the AI car's centre line
};

class StoppedAheadTest : public AiCarTest, public ::testing::WithParamInterface<StoppedAheadCase> {};

TEST_P(StoppedAheadTest, StopsBehindAStoppedCarAndNeverPushesIt) {
    const StoppedAheadCase& c = GetParam();
    const auto halfLength = [](const vehicle::BuiltCar& built) {
        return built.root->GetComponent<engine::BoxCollider>()->size().z * 0.5f;
    };
    vehicle::BuiltCar stopped =
        vehicle::BuildCar(tw.world(), "Stopped", Vector3{c.offset, 0.6f, 40}, engine::Quaternion{1, 0, 0, 0}, {},
                          [](vehicle::BuiltCar& built) { built.controller->externalController = true; });
    const float bumpers = halfLength(car) + halfLength(stopped);
    // Moved after building, because the bumper distance needs the colliders of both cars. No step
    // has run yet, so CarAt().z is still the starting value of 4.
    stopped.controller->ResetCar(Vector3{c.offset, 0.6f, CarAt().z + bumpers + c.startGap},
                                 engine::Quaternion{1, 0, 0, 0});
    tw.StepSeconds(1);
    const Vector3 parked = stopped.root->transform().position();
    float closest = 1e9f;
    for (int i = 0; i < 60 * 10; ++i) {
        tw.Step();
        // Measures along Z alone. With the stopped car 1.5 m to the side, the straight distance
        // between the centres would be longer than the true gap between the bumpers.
        closest = std::min(closest, stopped.root->transform().position().z - CarAt().z - bumpers);
    }
    EXPECT_LT(glm::length(stopped.root->transform().position() - parked), 0.15f) << "pushed the stopped car";
    EXPECT_LT(std::abs(car.controller->speed()), 1);
    EXPECT_TRUE(ai->obstacleAhead());
    // The touching case begins with 0.05 m and cannot meet this limit, so it relies on the push
    // check.
    if (c.startGap > 1) {
        EXPECT_GT(closest, 1.5f) << "came too close";
    }
}

INSTANTIATE_TEST_SUITE_P(Approaches, StoppedAheadTest,
                         ::testing::Values(StoppedAheadCase{"FromBehind", 25, 0},
                                           StoppedAheadCase{"BumpersTouching", 0.05f, 0},
                                           StoppedAheadCase{"OffCentre", 2, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AiCarTest, DisablingTheAiReleasesTheControls) {
    tw.StepSeconds(3);
    ai->SetEnabled(false);
    // Read without a step in between: disabling the AI must clear the gas at once. The second
    // check shows that nothing presses it again while the world runs on.
    EXPECT_EQ(car.controller->gasInput, 0);
    tw.StepSeconds(0.5);
    EXPECT_EQ(car.controller->gasInput, 0);
}

}  // namespace
}  // namespace vehicle_test
