// Drift scoring on a real car: the start when the player gets in, a
// handbrake turn that banks coins through the controller's own signal, and
// the drift objective of the drift levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "DriftRig.h"
#include "GameplayRig.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/DriftCanvasManager.h"
#include "game/gameplay/DriftObjective.h"
#include "game/gameplay/DriftPhysics.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"

namespace gameplay_test {
namespace {

using engine::Vector3;

// A drivable car carrying a scorer linked to the rig's display, on a large
// drivable ground.
struct DriftCar {
    explicit DriftCar(DriftRig& rig) {
        rig.car->SetActive(false);  // the rig's own floating body would stand in the way
        engine::GameObject& ground = rig.tw->CreateGameObject("Ground");
        ground.SetTag("DriftOK");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>()->SetSize({600, 1, 600});
        car = vehicle::BuildCar(rig.tw.world(), "PoliceCar", {0, 0.6f, 0}, engine::Quaternion{1, 0, 0, 0}, {},
                                [&](vehicle::BuiltCar& c) {
                                    c.root->SetTag("Player");
                                    c.controller->externalController = true;
                                    c.controller->engineRunning = true;
                                    scorer = c.root->AddComponent<DriftPhysics>();
                                    scorer->driftCanvasManager = rig.display;
                                });
    }
    void Drive(DriftRig& rig, float gas, float steer, float handbrake, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            car.controller->SetInputs(gas, 0, steer, handbrake);
            rig.tw.Step();
        }
    }
    vehicle::BuiltCar car;
    DriftPhysics* scorer = nullptr;
};

TEST(DriftDrive, GettingInSoftensTheAntiRollOnceAndSwitchesCounterSteeringOn) {
    DriftRig rig;
    DriftCar drift(rig);
    vehicle::VehicleController& controller = *drift.car.controller;
    const float front = controller.antiRollFrontHorizontal, rear = controller.antiRollRearHorizontal;
    rig.display->gameObject().SetActive(false);
    for (int entry = 1; entry <= 3; ++entry) {
        SCOPED_TRACE(entry);
        drift.scorer->speedDelayDrift = 0;
        drift.scorer->Awakewhenicall();
        EXPECT_TRUE(rig.display->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(controller.antiRollFrontHorizontal, front / 1.5f);
        EXPECT_FLOAT_EQ(controller.antiRollRearHorizontal, rear / 1.5f) << "getting in again does not compound";
        EXPECT_TRUE(controller.useCounterSteering);
        EXPECT_EQ(drift.scorer->vehicleController.get(), &controller);
        EXPECT_EQ(drift.scorer->thisBody.get(), controller.body());
        EXPECT_FLOAT_EQ(drift.scorer->speedDelayDrift, drift.scorer->maxspeedDelayDrift);
    }
}

// Full throttle, then a handbrake turn at speed on the drift handling: the
// controller's slip signal alone starts, scores and banks the drift.
TEST(DriftDrive, AHandbrakeTurnAtSpeedBanksCoins) {
    DriftRig rig;
    DriftCar drift(rig);
    vehicle::VehicleSettings::Of(rig.tw.world()).SetBehaviorIndex(3);
    drift.scorer->Awakewhenicall();
    rig.tw.StepSeconds(1);
    drift.Drive(rig, 1, 0, 0, 4);
    EXPECT_GT(drift.car.controller->speed(), 45);
    EXPECT_FALSE(drift.scorer->isDrifting) << "straight driving is no drift";
    drift.Drive(rig, 0.6f, 1, 1, 0.6);
    EXPECT_TRUE(drift.scorer->isDrifting);
    drift.Drive(rig, 0.7f, -0.3f, 0, 1.5);  // hold the slide, counter-steering
    drift.Drive(rig, 0.3f, 0, 0, 3);
    EXPECT_FALSE(drift.scorer->isDrifting);
    EXPECT_GT(drift.scorer->driftPointTotal, 10);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000 + drift.scorer->driftPointTotal / 10);
    EXPECT_TRUE(rig.endAnimation->IsInState("PointGood"));
}

// On both drift-friendly presets a handbrake flick at speed, then
// counter-steering and throttle, holds a slide without spinning round and
// banks a drift: at full lock (keys) and part lock (a stick).
TEST(DriftDrive, ANewcomerHoldsADriftOnKeysAndStick) {
    struct Case {
        const char* input;
        int preset;
        float speedSeconds, counterSteer, gas;
    };
    const Case cases[] = {{"keys", 3, 3, -1, 1},        {"keys", 5, 5, -1, 1},        {"keys", 3, 5, 0, 1},
                          {"stick", 3, 5, -0.5f, 0.8f}, {"stick", 5, 3, -0.5f, 0.8f}, {"stick", 5, 5, -0.3f, 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " preset " + std::to_string(c.preset) + " after " +
                     std::to_string(c.speedSeconds) + " s");
        DriftRig rig;
        DriftCar drift(rig);
        vehicle::VehicleSettings::Of(rig.tw.world()).SetBehaviorIndex(c.preset);
        drift.scorer->Awakewhenicall();
        rig.tw.StepSeconds(1);
        drift.Drive(rig, 1, 0, 0, c.speedSeconds);
        drift.Drive(rig, 0.6f, 1, 1, 0.5);
        float widest = 0;
        int sliding = 0;
        for (int frame = 0; frame < 120; ++frame) {
            drift.Drive(rig, c.gas, c.counterSteer, 0, 1.0 / 60);
            Vector3 travel = drift.car.controller->body()->velocity(), heading = drift.car.root->transform().forward();
            travel.y = heading.y = 0;
            const float angle = glm::degrees(
                std::acos(std::clamp(glm::dot(glm::normalize(travel), glm::normalize(heading)), -1.0f, 1.0f)));
            widest = std::max(widest, angle);
            sliding += angle > 8 && angle < 75;
        }
        EXPECT_LT(widest, 80) << "spun round";
        EXPECT_GT(sliding, 60) << "held the slide for at least a second of two";
        EXPECT_GT(drift.car.controller->speed(), 8) << "still going forwards";
        drift.Drive(rig, 0, 0, 0, 4);
        EXPECT_GT(drift.scorer->driftPointTotal, 100);
    }
}

// The objective counts the drifts banked on its pad while it is shown, and
// reports itself done once, moving the level on to its next objective.
TEST(DriftDrive, DriftObjectiveCountsDriftsBankedOnItsPad) {
    DriftObjective* objective = nullptr;
    DriftPhysics* scorer = nullptr;
    engine::Text* line = nullptr;
    GameplayRig level({.objectives = 2, .beforeWake = [&](GameplayRig& rig) {
                           scorer = rig.cars[0]->AddComponent<DriftPhysics>();
                           line = rig.tw->CreateGameObject("Line").AddComponent<engine::Text>();
                           rig.markers[0]->transform().SetPosition({100, 0, 0});
                           objective = rig.markers[0]->AddComponent<DriftObjective>();
                           objective->objectiveText = "Drift by the docks";
                           objective->targetPoints = 300;
                           objective->objectiveLine = line;
                       }});
    level.tw.Step();
    EXPECT_EQ(line->text(), "Drift by the docks  0 / 300");
    scorer->driftPointTotal += 500;  // banked far from the pad
    level.tw.Step();
    EXPECT_EQ(objective->bankedPoints(), 0);
    level.cars[0]->transform().SetPosition({70, 3, 25});
    for (int points : {120, 150}) {
        scorer->driftPointTotal += points;
        level.tw.Step();
    }
    EXPECT_EQ(objective->bankedPoints(), 270);
    EXPECT_EQ(line->text(), "Drift by the docks  270 / 300");
    EXPECT_EQ(level.Shown(), std::vector<std::string>{"Marker0"});
    scorer->driftPointTotal += 1234;
    level.tw.Step(2);
    EXPECT_TRUE(objective->reported());
    EXPECT_EQ(line->text(), "Drift by the docks  300 / 300");
    EXPECT_EQ(level.Shown(), std::vector<std::string>{"Marker1"});
}

}  // namespace
}  // namespace gameplay_test
