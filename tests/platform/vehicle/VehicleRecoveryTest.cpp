/*
 * Puts a car where it cannot drive on, off the map or on its roof, and checks that VehicleRecovery
 * brings it back. Each test moves the car with ResetCar, steps the simulation for a measured time
 * and reads the running count of recoveries. Where the car should be back, its pose is checked
 * too, after a further second to settle on its wheels.
 */
#include <gtest/gtest.h>

#include "DrivingFixture.h"
#include "engine/input/InputSystem.h"
#include "platform/vehicle/VehicleRecovery.h"

namespace vehicle_test {
namespace {

using engine::Vector3;

// A car settled on the 600 m ground at the origin, with recovery.
class RecoveryTest : public DrivingTest {
protected:
    void SetUp() override {
        MakeGround(tw.world());
        car = vehicle::BuildCar(tw.world(), "Car", Vector3{0, 0.6f, 0}, engine::Quaternion{1, 0, 0, 0}, {},
                                [&](vehicle::BuiltCar& c) {
                                    // Marks the car as driven by code, so the R key has no effect
                                    // until a test changes this.
                                    c.controller->externalController = true;
                                    recovery = c.root->AddComponent<vehicle::VehicleRecovery>();
                                });
        tw.StepSeconds(1.5);
    }
    // Allows 0.6 of distance in total, a lean of about 8 degrees (up.y above 0.99) and 1 degree of
    // yaw. Callers pass a height of 0.3, where the car comes to rest, although the poses are set
    // at 0.6.
    void Expect(const Vector3& position, float yaw) const {
        const engine::Transform& t = car.root->transform();
        EXPECT_LT(glm::length(t.position() - position), 0.6f) << "at " << t.position().x << ", " << t.position().z;
        EXPECT_GT(t.up().y, 0.99f) << "upright";
        EXPECT_NEAR(engine::math::EulerAngles(t.rotation()).y, yaw, 1);
    }

    vehicle::BuiltCar car;
    vehicle::VehicleRecovery* recovery = nullptr;
};

TEST_F(RecoveryTest, ACarThatFallsOffTheMapIsPutBackAtItsResetPose) {
    // The start until the game sets a pose.
    car.controller->ResetCar(Vector3{0, 0.5f, 320}, engine::Quaternion{1, 0, 0, 0});  // past the edge
    tw.StepSeconds(3);
    EXPECT_EQ(recovery->recoveries(), 1);
    EXPECT_TRUE(tw.LogContains("VehicleRecovery: 'Car' fell off the map and is put back"));
    tw.StepSeconds(1);
    Expect(Vector3{0, 0.3f, 0}, 0);

    // The pose is tilted by a pitch of 10 and a roll of 25, yet the car must end upright with only
    // the yaw of 90 kept.
    recovery->SetResetPose(Vector3{40, 0.6f, -20}, engine::math::Euler(Vector3{10, 90, 25}));
    recovery->fallHeight = -5;
    car.controller->ResetCar(Vector3{0, 0.5f, -330}, engine::Quaternion{1, 0, 0, 0});
    tw.StepSeconds(2.5);
    EXPECT_EQ(recovery->recoveries(), 2) << "at the lower fall height";
    tw.StepSeconds(1);
    Expect(Vector3{40, 0.3f, -20}, 90);
    EXPECT_LT(glm::length(car.controller->body()->velocity()), 0.3f) << "at rest";
}

// One starting pose: the roll in degrees, and whether the car should be put back.
struct FlipCase {
    const char* name;
    float roll;
    bool recovers;
};

class FlipTest : public RecoveryTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipTest, ACarLyingFlippedForThreeSecondsIsPutBackUpright) {
    const FlipCase& c = GetParam();
    // Away from where the car lies and turned by 45 degrees, so a return to this pose cannot be
    // mistaken for righting on the spot.
    recovery->SetResetPose(Vector3{10, 0.6f, 10}, engine::math::Euler(Vector3{0, 45, 0}));
    car.controller->ResetCar(Vector3{0, 1.5f, 0}, engine::math::Euler(Vector3{0, 0, c.roll}));
    // The checks at 2.7 and 3.3 seconds enclose the 3 second limit from both sides.
    tw.StepSeconds(2.7);
    EXPECT_EQ(recovery->recoveries(), 0) << "not before 3 s";
    tw.StepSeconds(0.6);
    if (!c.recovers) {
        EXPECT_EQ(recovery->recoveries(), 0);
        return;
    }
    EXPECT_EQ(recovery->recoveries(), 1);
    EXPECT_TRUE(tw.LogContains("VehicleRecovery: 'Car' lay flipped and is put back"));
    tw.StepSeconds(1);
    Expect(Vector3{10, 0.3f, 10}, 45);
}

INSTANTIATE_TEST_SUITE_P(Poses, FlipTest,
                         ::testing::Values(FlipCase{"OnItsRoof", 180, true}, FlipCase{"RolledPastItsSide", 135, true},
                                           FlipCase{"TiltedOnAKerb", 25, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecoveryTest, RPutsTheDrivenCarBackOnItsWheelsWhereItIs) {
    car.controller->ResetCar(Vector3{30, 1.5f, 50}, engine::math::Euler(Vector3{0, 120, 180}));
    // The whole test runs little more than 2 seconds, below the 3 a flipped car must lie, so the
    // one recovery counted comes from the key.
    tw.StepSeconds(1);
    auto& input = engine::InputSystem::Of(tw.world());
    input.SetKey(engine::KeyCode::R, true);
    tw.Step();
    // Released for a step, so that the next press is a new one.
    input.SetKey(engine::KeyCode::R, false);
    tw.Step();
    EXPECT_EQ(recovery->recoveries(), 0) << "R is the player's: this car is driven by code";

    car.controller->externalController = false;
    input.SetKey(engine::KeyCode::R, true);
    tw.Step();
    input.SetKey(engine::KeyCode::R, false);
    tw.StepSeconds(1);
    EXPECT_EQ(recovery->recoveries(), 1);
    const Vector3 p = car.root->transform().position();
    // Only x and z are compared, since the car was dropped from 1.5 and ends lower.
    EXPECT_LT(glm::length(Vector3{p.x - 30, 0, p.z - 50}), 1.5f) << "where it lay";
    EXPECT_GT(car.root->transform().up().y, 0.99f);
}

}  // namespace
}  // namespace vehicle_test
