/*
 * Drives the player's car model on flat and tilted ground and checks speed, braking, steering,
 * drift reports, fuel, nitro, resetting and input. A typical test makes the ground, spawns a car
 * that settles, applies inputs with Drive and compares the result with wide limits. Inputs are set
 * again before each step, and the world runs 60 steps per second, while physics runs 50 per
 * second. SpeedKmh is signed: below zero the car is reversing.
 */
#include <cmath>

#include "DrivingFixture.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "platform/vehicle/VehicleSettings.h"

namespace vehicle_test {
namespace {

using engine::Vector3;

TEST_F(DrivingTest, AcceleratesToAPlausibleTopSpeedThenBrakesToAStop) {
    MakeGround(tw.world(), 0, Vector3{4000, 1, 4000});
    // The ground reaches 2000 m each way, so starting at z = -1800 leaves 3800 m ahead for 36 s of
    // full throttle and the braking after it.
    auto car = SpawnCar(true, Vector3{0, 0.6f, -1800});
    Drive(*car.controller, 1, 0, 0, 0, 6);
    const float afterSix = SpeedKmh(car);
    EXPECT_GT(afterSix, 60) << "0-60 km/h should take under six seconds";
    Drive(*car.controller, 1, 0, 0, 0, 30);
    const float top = SpeedKmh(car);
    EXPECT_GT(top, 150);
    EXPECT_LT(top, car.controller->maxSpeed + 2);
    // Gears count up to gearCount, so equality means top gear; reverse is -1.
    EXPECT_EQ(car.controller->currentGear(), car.controller->gearCount);
    EXPECT_GT(car.controller->engineRPM(), 3000);
    // Straight and level at speed: no drift, no veer, no lift.
    EXPECT_NEAR(car.root->transform().position().x, 0, 1.0f);
    EXPECT_GT(car.root->transform().up().y, 0.99f);

    const Vector3 brakeStart = car.root->transform().position();
    int frames = 0;
    // The step limit ends the loop after 15 s if the car fails to slow down; the check on `frames`
    // then reports it.
    while (SpeedKmh(car) > 0.5f && frames < 60 * 15) {
        car.controller->SetInputs(0, 1, 0, 0);
        tw.Step();
        ++frames;
    }
    EXPECT_LT(frames, 60 * 8) << "braking from " << top << " km/h took too long";
    const float distance = glm::length(car.root->transform().position() - brakeStart);
    EXPECT_GT(distance, 60);  // about 0.9 g at best
    EXPECT_LT(distance, 220);
    // Held on the brake it stays put and does not roll back into reverse.
    const Vector3 stopped = car.root->transform().position();
    // The brake was never released since the car was moving, so holding it must keep the car
    // still. Pressed at a standstill, the same pedal selects reverse.
    Drive(*car.controller, 0, 1, 0, 0, 2);
    EXPECT_LT(glm::length(car.root->transform().position() - stopped), 0.1f);
}

TEST_F(DrivingTest, BrakeAtStandstillReversesAndGasBrakesTheReverse) {
    MakeGround(tw.world());
    auto car = SpawnCar();
    // SpawnCar has left the car standing, so this is a fresh press of the brake at rest, which
    // means reverse.
    Drive(*car.controller, 0, 1, 0, 0, 3);
    EXPECT_LT(SpeedKmh(car), -10);
    EXPECT_GT(SpeedKmh(car), -car.controller->maxReverseSpeed - 2);
    EXPECT_EQ(car.controller->currentGear(), -1);
    // Releasing and pressing again after a braked stop also reverses.
    Drive(*car.controller, 1, 0, 0, 0, 2.5);
    // Within 2.5 s the gas has to stop the reversing car and also get it moving forwards.
    EXPECT_GT(SpeedKmh(car), 0);
}

TEST_F(DrivingTest, SteeringTurnsTheCarTowardsTheInputSide) {
    MakeGround(tw.world());
    auto car = SpawnCar();
    // Gains speed in a straight line first, as steering does not turn a car that stands still.
    Drive(*car.controller, 0.6f, 0, 0, 0, 3);
    Drive(*car.controller, 0.3f, 0, 1, 0, 2);
    EXPECT_GT(car.root->transform().position().x, 2) << "positive steer turns right (+X)";
    EXPECT_GT(car.root->transform().up().y, 0.95f);
    EXPECT_GT(car.controller->frontLeftWheel->steerAngle(), 0);
    EXPECT_EQ(car.controller->rearLeftWheel->steerAngle(), 0);
    // The wheel models turn with the steering and spin with the road.
    const engine::Transform& frontModel = *car.wheels[0]->transform().GetChild(0);
    const engine::Transform& rearModel = *car.wheels[2]->transform().GetChild(0);
    // Spinning turns about the axle (local right), so the axle shows the steering.
    EXPECT_LT((frontModel.localRotation() * engine::math::kRight).z, -0.05f);
    EXPECT_GT(car.wheels[2]->rpm(), 50);
    const engine::Quaternion spunBefore = rearModel.localRotation();
    tw.Step();
    EXPECT_NE(rearModel.localRotation(), spunBefore);
}

TEST_F(DrivingTest, DriftSignalFollowsTheRearRightSlip) {
    MakeGround(tw.world());
    auto [car, recorder] = BuildRecordedCar(false);  // reported to even while disabled
    vehicle::VehicleSettings::Of(tw.world()).SetBehaviorIndex(3);
    tw.StepSeconds(1);
    Drive(*car.controller, 1, 0, 0, 0, 5);
    ASSERT_FALSE(recorder->reports.empty());
    // The last 100 reports are the last 2 s of driving straight. The index is unsigned, so this
    // needs at least 100 reports; the 5 s drive alone gives about 250.
    for (size_t i = recorder->reports.size() - 100; i < recorder->reports.size(); ++i)
        ASSERT_FALSE(recorder->reports[i]) << "straight driving reported a drift at step " << i;
    // Marks where the turn begins, so reports from the straight drive are left out of both counts
    // below.
    const size_t before = recorder->reports.size();
    Drive(*car.controller, 0.5f, 0, 1, 1, 1.5);
    size_t drifting = 0;
    for (size_t i = before; i < recorder->reports.size(); ++i) drifting += recorder->reports[i] ? 1 : 0;
    EXPECT_GT(drifting, 10u) << "handbrake turn at " << SpeedKmh(car) << " km/h";
    // 1.5 s are 90 world steps but 75 physics steps at 50 per second. An exact match shows that no
    // physics step is skipped or reported twice.
    EXPECT_EQ(recorder->reports.size() - before, 75u) << "one report per physics step";
}

struct ParkedCase {
    const char* name;
    float slope;
    bool engineRunning;
    float brake, handbrake;
    bool rollInFirst;  // arrive moving, so the brake stops rather than reverses
};

class ParkedCarTest : public DrivingTest, public ::testing::WithParamInterface<ParkedCase> {};

TEST_P(ParkedCarTest, DoesNotCreepOrJitter) {
    const ParkedCase& c = GetParam();
    MakeGround(tw.world(), c.slope);
    auto car = SpawnCar(c.engineRunning);
    // The brake of a car at rest selects reverse, so the foot brake case has to be rolling when
    // the pedal goes down.
    if (c.rollInFirst) Drive(*car.controller, 1, 0, 0, 0, 1);
    car.controller->SetInputs(0, c.brake, 0, c.handbrake);
    Drive(*car.controller, 0, c.brake, 0, c.handbrake, 2);
    // Taken after 2 s of holding, so the settling of the suspension is not mistaken for creeping.
    const Vector3 start = car.root->transform().position();
    float maxSpeed = 0;
    for (int i = 0; i < 60 * 6; ++i) {
        car.controller->SetInputs(0, c.brake, 0, c.handbrake);
        tw.Step();
        // Keeps the highest speed seen. A car that shakes on the spot would end where it began and
        // pass the distance check, but not this one.
        maxSpeed = std::max(maxSpeed, glm::length(car.root->GetComponent<engine::Rigidbody>()->velocity()));
    }
    EXPECT_LT(glm::length(car.root->transform().position() - start), 0.02f);
    EXPECT_LT(maxSpeed, 0.05f);
}

// The slopes of 6 and -6 tilt opposite ways, so the car is held both nose up and nose down.
INSTANTIATE_TEST_SUITE_P(Holds, ParkedCarTest,
                         ::testing::Values(ParkedCase{"FlatEngineOff", 0, false, 0, 0, false},
                                           ParkedCase{"SlopeEngineOff", 6, false, 0, 0, false},
                                           ParkedCase{"SlopeDownhillEngineOff", -6, false, 0, 0, false},
                                           ParkedCase{"SlopeHandbrake", 6, true, 0, 1, false},
                                           ParkedCase{"SlopeFootBrakeAfterDriving", 6, true, 1, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrivingTest, AnEmptyTankCutsTheThrottle) {
    MakeGround(tw.world());
    auto car = SpawnCar();
    // So little fuel at this rate of use is gone early in the 4 s run, before the car gets going.
    car.controller->fuelTank = 0.02f;
    car.controller->fuelConsumption = 1;
    Drive(*car.controller, 1, 0, 0, 0, 4);
    // Exactly 0: the tank must stop there and not go negative.
    EXPECT_EQ(car.controller->fuelTank, 0);
    EXPECT_LT(SpeedKmh(car), 5) << "the car ran on an empty tank";
}

TEST_F(DrivingTest, FuelTankStartsAtSixtyTwo) {
    MakeGround(tw.world());
    // The engine stays off, so the 1.5 s of settling leave the tank untouched.
    auto car = SpawnCar(false);
    EXPECT_EQ(car.controller->fuelTank, 62);
}

TEST_F(DrivingTest, NitroBurnsItsChargeAndPushesTheCar) {
    MakeGround(tw.world());
    // Both cars run side by side, 20 m apart, with equal gas, so the speed difference comes from
    // the nitro.
    auto plain = SpawnCar(true, Vector3{-10, 0.6f, 0});
    auto boosted = SpawnCar(true, Vector3{10, 0.6f, 0});
    boosted.controller->NoSConsumption = 10;
    for (int i = 0; i < 120; ++i) {
        plain.controller->SetInputs(1, 0, 0, 0);
        boosted.controller->SetInputs(1, 0, 0, 0);
        boosted.controller->boostInput = 2.5f;
        tw.Step();
    }
    // 120 steps are 2 s, so at 10 per second the charge falls from 100 to 80.
    EXPECT_NEAR(boosted.controller->NoS, 100 - 10 * 2.0f, 0.5f);
    EXPECT_TRUE(boosted.controller->nitroActive());
    // The limit is 28.8 km/h: a gain of 5 m/s per second over 2 s is 10 m/s or 36 km/h, and 80 %
    // of that is asked for.
    EXPECT_GT(SpeedKmh(boosted) - SpeedKmh(plain), 3.6f * 5 * 2 * 0.8f);
    EXPECT_FALSE(plain.controller->nitroActive());
    EXPECT_EQ(plain.controller->NoS, 100);
}

TEST_F(DrivingTest, NitroNeedsGasAndChargeAboveTwo) {
    MakeGround(tw.world());
    auto car = SpawnCar();
    car.controller->boostInput = 2.5f;
    car.controller->SetInputs(0.1f, 0, 0, 0);
    tw.Step(3);
    EXPECT_FALSE(car.controller->nitroActive()) << "gas below 0.2";
    // The charge must be above 2, so exactly 2 is already too little. It must also stay at 2,
    // since inactive nitro burns nothing.
    car.controller->NoS = 2;
    car.controller->SetInputs(1, 0, 0, 0);
    tw.Step(3);
    EXPECT_FALSE(car.controller->nitroActive()) << "charge at 2";
    EXPECT_EQ(car.controller->NoS, 2);
}

TEST_F(DrivingTest, ResetPutsAFlippedCarUprightOnTheGround) {
    MakeGround(tw.world());
    auto car = SpawnCar();
    // Yaw 90 and roll 180 place the car upside down, 2 m up. The assert after the wait makes sure
    // that it really is on its roof, or the second reset would prove nothing.
    car.controller->ResetCar(Vector3{5, 2, 5}, engine::math::Euler(Vector3{0, 90, 180}));
    tw.StepSeconds(1.5);
    ASSERT_LT(car.root->transform().up().y, 0) << "the car should lie on its roof";
    // Without arguments the reset keeps the place and the heading and corrects the rest, hence the
    // checks for x near 5 and yaw near 90.
    car.controller->ResetCar();
    tw.StepSeconds(1.5);
    EXPECT_GT(car.root->transform().up().y, 0.99f);
    EXPECT_NEAR(car.root->transform().position().x, 5, 0.3f);
    EXPECT_TRUE(car.controller->rearRightWheel->isGrounded());
    EXPECT_NEAR(engine::math::EulerAngles(car.root->transform().rotation()).y, 90, 2);
}

TEST_F(DrivingTest, DisabledWheelsLeaveTheBodyOnTheGround) {
    MakeGround(tw.world());
    auto car = SpawnCar();
    for (auto* wheel : car.wheels) wheel->SetEnabled(false);
    tw.StepSeconds(1);
    for (auto* wheel : car.wheels) EXPECT_FALSE(wheel->isGrounded());
    // Without wheels the body drops until its box touches the ground at y = 0. The root then lies
    // at -0.55, so the bottom of the box is 0.55 m above the root's origin.
    EXPECT_NEAR(car.root->transform().position().y, -0.55f, 0.05f) << "the body box rests on the ground";
}

TEST_F(DrivingTest, ADisabledControllerNeitherDrivesNorReportsAndResumesWhenEnabled) {
    MakeGround(tw.world());
    auto [car, recorder] = BuildRecordedCar();
    tw.StepSeconds(1);
    car.controller->SetEnabled(false);
    const size_t reports = recorder->reports.size();
    // Inputs still arrive at the disabled controller, so it has to ignore them: the car stands
    // still and the number of reports does not change.
    Drive(*car.controller, 1, 0, 0, 0, 2);
    EXPECT_LT(std::abs(SpeedKmh(car)), 1);
    EXPECT_EQ(recorder->reports.size(), reports);
    car.controller->SetEnabled(true);
    Drive(*car.controller, 1, 0, 0, 0, 2);
    EXPECT_GT(SpeedKmh(car), 15);
}

TEST_F(DrivingTest, ABehaviorIndexOutsideThePresetsIsRefused) {
    auto& settings = vehicle::VehicleSettings::Of(tw.world());
    EXPECT_TRUE(settings.SetBehaviorIndex(5));
    EXPECT_FALSE(settings.SetBehaviorIndex(6));
    EXPECT_FALSE(settings.SetBehaviorIndex(-1));
    // A refused index leaves the last valid one in place. Valid values are 0 to 5.
    EXPECT_EQ(settings.behaviorIndex(), 5);
    EXPECT_TRUE(tw.LogContains("VehicleSettings: behavior index 6 is outside 0..5"));
}

TEST_F(DrivingTest, PlayerInputComesFromTheAxesAndKeys) {
    MakeGround(tw.world());
    auto car = SpawnCar();
    // SpawnCar hands control to the test; this gives it back, so the controller reads the input
    // system.
    car.controller->externalController = false;
    auto& input = engine::InputSystem::Of(tw.world());
    input.SetAxis("Vertical", -0.5f);
    input.SetAxis("Horizontal", 0.25f);
    input.SetKey(engine::KeyCode::Space, true);
    input.SetKey(engine::KeyCode::LeftShift, true);
    tw.Step(2);
    // One axis serves both pedals: a negative value becomes brake with its sign removed, and gas
    // stays 0, so -0.5 gives a brake of 0.5.
    EXPECT_FLOAT_EQ(car.controller->gasInput, 0);
    EXPECT_FLOAT_EQ(car.controller->brakeInput, 0.5f);
    EXPECT_FLOAT_EQ(car.controller->steerInput, 0.25f);
    EXPECT_FLOAT_EQ(car.controller->handbrakeInput, 1);
    EXPECT_FLOAT_EQ(car.controller->boostInput, 2.5f);
}

}  // namespace
}  // namespace vehicle_test
