/*
 * Drives a simulated car over flat ground and checks what the parts around its controller make of
 * the ride: follow camera, dashboard, crash hooks, on-screen buttons, lamps and leaning chassis.
 * The scene is built first, either in a fixture's SetUp or at the start of the test, with the
 * references between parts set by hand. The tests then feed inputs, step the world so that the
 * parts can react, and read the results. Where no step lies between a change and its check, the
 * change has to take effect within the call itself.
 */
#include <string>

#include "DrivingFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "platform/vehicle/MobileDrivingControls.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleChassis.h"
#include "platform/vehicle/VehicleDashboard.h"
#include "platform/vehicle/VehicleLight.h"

namespace vehicle_test {
namespace {

using engine::Vector3;

// A follow camera rig (root with the follow behaviour, camera child, nitro
// effect under the camera) and a car driving towards +Z.
class FollowCameraTest : public DrivingTest {
protected:
    void SetUp() override {
        MakeGround(tw.world());
        car = SpawnCar();
        tw->Construct([&] {
            auto& rig = tw->CreateGameObject("VehicleCamera");
            followCamera = rig.AddComponent<vehicle::VehicleCamera>();
            auto& lens = tw->CreateGameObject("Camera", &rig.transform());
            camera = lens.AddComponent<engine::Camera>();
            effect = &tw->CreateGameObject("NitroEffect", &lens.transform());
        });
        // The link is made both ways: the controller refers to the camera, and the camera gets the
        // car's root as its target.
        car.controller->followCamera = engine::Ref<vehicle::VehicleCamera>(followCamera);
        followCamera->SetTarget(&car.root->transform());
    }
    vehicle::BuiltCar car;
    vehicle::VehicleCamera* followCamera = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* effect = nullptr;
};

TEST_F(FollowCameraTest, TrailsBehindAndAboveAndLooksAtTheCar) {
    // Full gas for 4 seconds, without brake, steering or handbrake, so the camera has a moving car
    // to keep up with.
    Drive(*car.controller, 1, 0, 0, 0, 4);
    const Vector3 carAt = car.root->transform().position();
    const Vector3 camAt = followCamera->transform().position();
    const Vector3 offset = camAt - carAt;
    // The car heads towards +Z, so behind it means a negative z offset. With a distance of 6, for
    // instance, the offset must be below -3 and its whole length below 15.
    EXPECT_LT(offset.z, -followCamera->distance * 0.5f) << "behind the car";
    // Holds whatever the sign of distance: with a negative one, the check above would let the
    // camera sit in front.
    EXPECT_LT(offset.z, 0);
    EXPECT_NEAR(offset.y, followCamera->height, 0.5f);
    EXPECT_LT(glm::length(offset), followCamera->distance * 2.5f) << "kept up with the car";
    // The aim point lies lookHeight above the car's position. The dot product of two unit vectors
    // is the cosine of the angle between them, so 0.999 allows about 2.5 degrees of error.
    const Vector3 toCar = glm::normalize(carAt + Vector3{0, followCamera->lookHeight, 0} - camAt);
    EXPECT_GT(glm::dot(followCamera->transform().forward(), toCar), 0.999f);
}

TEST_F(FollowCameraTest, NitroWidensTheViewAndShowsTheEffectThenNarrowsBack) {
    EXPECT_FALSE(effect->activeSelf());
    for (int i = 0; i < 30; ++i) {  // half a second
        car.controller->SetInputs(1, 0, 0, 0);
        // Set after SetInputs, so the step sees 2.5 whatever SetInputs leaves in the field.
        car.controller->boostInput = 2.5f;
        tw.Step();
    }
    // The view rests at 60 and gains 40 times the half second driven: 60 + 20 = 80, give or take
    // 1.
    EXPECT_NEAR(camera->fieldOfView(), 60 + 40 * 0.5f, 1.0f);
    EXPECT_TRUE(effect->activeSelf());
    // At 60 steps a second this is two seconds without boost. The view must then be back at 60
    // itself, not merely close to it, and the effect hidden again.
    for (int i = 0; i < 120; ++i) {
        car.controller->SetInputs(1, 0, 0, 0);
        car.controller->boostInput = 1;
        tw.Step();
    }
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 60);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(FollowCameraTest, CameraConfigOfTheDrivenCarAppliesWhenEnabled) {
    vehicle::VehicleCameraConfig* config = nullptr;
    tw->Construct([&] {
        config = car.root->AddComponent<vehicle::VehicleCameraConfig>();
        config->distance = 9;
        config->height = 3.5f;
        // Disabled while it is being set up, so its values must not reach the camera until the
        // test enables it.
        config->SetEnabled(false);
    });
    // Shows that 9 is not what the camera had anyway, which would let the check after enabling
    // pass for nothing.
    EXPECT_NE(followCamera->distance, 9);
    // The camera is read right after this call with no step between, so enabling must apply the
    // values at once.
    config->SetEnabled(true);
    EXPECT_EQ(followCamera->distance, 9);
    EXPECT_EQ(followCamera->height, 3.5f);
}

TEST_F(DrivingTest, DashboardReadsTheDrivenCarsSpeedInKmh) {
    MakeGround(tw.world());
    auto car = SpawnCar();
    vehicle::VehicleDashboard* dashboard = nullptr;
    engine::Text* speedText = nullptr;
    tw->Construct([&] {
        dashboard = &tw->Create<vehicle::VehicleDashboard>("Dashboard");
        speedText = tw->CreateGameObject("Speed").AddComponent<engine::Text>();
        dashboard->car = engine::Ref<vehicle::VehicleController>(car.controller);
        dashboard->speedText = engine::Ref<engine::Text>(speedText);
    });
    Drive(*car.controller, 1, 0, 0, 0, 3);
    // Metres per second times 3.6 gives km/h: 10 m/s is 36 km/h.
    const float kmh = glm::length(car.root->GetComponent<engine::Rigidbody>()->velocity()) * 3.6f;
    EXPECT_NEAR(dashboard->KMH, kmh, 1.0f);
    // Makes sure the car really moved; two readings of zero would also agree.
    EXPECT_GT(dashboard->KMH, 20);
    // The text is compared with the dashboard's own KMH, rounded to a whole number: 56.6 shows as
    // "57".
    EXPECT_EQ(speedText->text(), std::to_string(static_cast<int>(std::lround(dashboard->KMH))));
    EXPECT_GT(dashboard->Gear, 0);
}

// A wall across the road ahead and a car driven into it.
class CollisionStepTest : public DrivingTest {
protected:
    void SetUp() override {
        MakeGround(tw.world());
        auto& wall = tw->CreateGameObject("Wall");
        wall.transform().SetPosition(Vector3{0, 1, 30});
        // A box 2 high centred at y 1 reaches from 0 to 2, and 20 wide it leaves a car driving
        // straight no way past.
        wall.AddComponent<engine::BoxCollider>()->SetSize(Vector3{20, 2, 1});
        car = SpawnCar();
        car.controller->crashClips.push_back(
            engine::AudioClip::Create("crash", 1, 8000, std::vector<float>(80000, 0.1f)));
        car.controller->crashSound = engine::Ref<engine::AudioSource>(car.root->AddComponent<engine::AudioSource>());
        // Both hooks write to the same list, so its order shows which ran first. ignoreAll is read
        // at each call, which lets a test set it after SetUp. The hooks capture the fixture, so
        // they must not run once it is gone.
        car.controller->ignoreCollision = [this](const engine::Collision&) {
            steps.push_back("ignore?");
            return ignoreAll;
        };
        car.controller->onCrash = [this](vehicle::VehicleController&, const engine::Collision& c) {
            steps.push_back("crash");
            // Overwritten at each crash, so after several hits it holds the speed of the last one.
            impact = glm::length(c.relativeVelocity);
            return true;
        };
    }
    void RamTheWall(float seconds) { Drive(*car.controller, 1, 0, 0, 0, seconds); }

    vehicle::BuiltCar car;
    std::vector<std::string> steps;
    bool ignoreAll = false;
    float impact = 0;
};

TEST_F(CollisionStepTest, AHardHitRunsTheCrashHookAfterTheSound) {
    RamTheWall(6);
    // An assertion that ends the test, because the next lines index the first two entries.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[0], "ignore?");
    EXPECT_EQ(steps[1], "crash");
    EXPECT_GE(impact, car.controller->minimumCollisionForce);
    EXPECT_GE(car.controller->crashSound->oneShotCount(), 1u);
}

TEST_F(CollisionStepTest, AnIgnoredCollisionPlaysNoSoundAndNoHook) {
    ignoreAll = true;
    RamTheWall(6);
    // Proves that the wall was hit; with an empty list the loop below would pass without checking
    // anything.
    ASSERT_FALSE(steps.empty());
    for (const auto& s : steps) EXPECT_EQ(s, "ignore?");
    EXPECT_EQ(car.controller->crashSound->oneShotCount(), 0u);
}

TEST_F(CollisionStepTest, ASoftTouchBelowTheMinimumForceIsIgnored) {
    // Far above any speed the car reaches before the wall, so the same ram now counts as a soft
    // touch. The loop bars only "crash" entries and leaves open whether ignoreCollision is asked.
    car.controller->minimumCollisionForce = 1000;
    RamTheWall(6);
    for (const auto& s : steps) EXPECT_NE(s, "crash");
}

}  // namespace
}  // namespace vehicle_test

namespace vehicle_test {
namespace {

// The on-screen buttons as children of the controls, and one player car.
class MobileControlsTest : public DrivingTest {
protected:
    void SetUp() override {
        MakeGround(tw.world());
        car = SpawnCar();
        // Hands the car to the player's input; a car marked as externally controlled is driven by
        // code instead.
        car.controller->externalController = false;
        tw->Construct([&] {
            controls = &tw->Create<vehicle::MobileDrivingControls>("MobileControls");
            // Tests pick buttons by index in this order: 0 gas, 1 left, 2 handbrake, 3 nitro. A
            // new action belongs at the end, or the indices shift.
            for (auto action : {vehicle::DrivingAction::Gas, vehicle::DrivingAction::Left,
                                vehicle::DrivingAction::Handbrake, vehicle::DrivingAction::Nitro}) {
                auto& go = tw->CreateGameObject("Button", &controls->transform());
                auto* button = go.AddComponent<vehicle::DrivingButton>();
                button->action = action;
                buttons.push_back(button);
            }
        });
    }
    vehicle::BuiltCar car;
    vehicle::MobileDrivingControls* controls = nullptr;
    std::vector<vehicle::DrivingButton*> buttons;
};

TEST_F(MobileControlsTest, ButtonsDriveThePlayerCarInsteadOfTheKeys) {
    // Held for the whole test. On the keys it would mean braking, so brakeInput tells which source
    // is being read.
    engine::InputSystem::Of(tw.world()).SetAxis("Vertical", -1);
    buttons[0]->OnPointerDown({});
    buttons[1]->OnPointerDown({});
    tw.Step(2);
    EXPECT_EQ(car.controller->gasInput, 1);
    EXPECT_EQ(car.controller->brakeInput, 0) << "the keys are not read while the controls are up";
    EXPECT_EQ(car.controller->steerInput, -1);
    buttons[1]->OnPointerUp({});
    buttons[2]->OnPointerDown({});
    tw.Step(2);
    EXPECT_EQ(car.controller->steerInput, 0);
    EXPECT_EQ(car.controller->handbrakeInput, 1);
    // The gas button is still down here, yet with the controls disabled the axis set at the start
    // takes over and brakes.
    controls->SetEnabled(false);
    tw.Step(2);
    EXPECT_EQ(car.controller->brakeInput, 1) << "back on the keys";
}

TEST_F(MobileControlsTest, TheNitroFlagHoldsFullThrottleWithBoost) {
    buttons[3]->OnPointerDown({});
    // Released before any step runs, so the boost that follows comes from the nos flag, which
    // stays set until setNos(false), and not from a held button.
    buttons[3]->OnPointerUp({});
    tw.Step(2);
    EXPECT_TRUE(controls->nos);
    // Full gas although the gas button was never touched; it drops back to 0 once the flag is
    // cleared.
    EXPECT_EQ(car.controller->gasInput, 1);
    EXPECT_EQ(car.controller->boostInput, 2.5f);
    EXPECT_TRUE(car.controller->nitroActive());
    controls->setNos(false);
    tw.Step(2);
    EXPECT_EQ(car.controller->boostInput, 1);
    EXPECT_EQ(car.controller->gasInput, 0);
}

}  // namespace
}  // namespace vehicle_test

namespace vehicle_test {
namespace {

TEST_F(DrivingTest, LampsFollowTheSwitchTheBrakeAndTheReverseGear) {
    MakeGround(tw.world());
    auto car = SpawnCar();
    // Indexed by light type: 0 follows the light switch, 1 the brake and 2 the reverse gear.
    vehicle::VehicleLight* lamps[3] = {};
    tw->Construct([&] {
        for (int i = 0; i < 3; ++i) {
            auto& go = tw->CreateGameObject("Lamp", &car.root->transform());
            // Starts dark, so finding it enabled later shows that VehicleLight switched it on.
            go.AddComponent<engine::Light>()->SetEnabled(false);
            lamps[i] = go.AddComponent<vehicle::VehicleLight>();
            lamps[i]->lightType = static_cast<vehicle::VehicleLightType>(i);
        }
    });
    // Steps the world before reading, so each call sees the lamps after they have reacted to the
    // latest inputs.
    auto states = [&] {
        tw.Step(2);
        return std::array<bool, 3>{lamps[0]->isOn(), lamps[1]->isOn(), lamps[2]->isOn()};
    };
    EXPECT_EQ(states(), (std::array<bool, 3>{false, false, false}));
    car.controller->ToggleLights();
    EXPECT_EQ(states(), (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(lamps[0]->GetComponent<engine::Light>()->enabled());
    car.controller->SetInputs(0, 1, 0, 0);
    // Holding the brake for 1.5 seconds from a standstill goes over into reversing, so the brake
    // and reverse lamps burn together.
    Drive(*car.controller, 0, 1, 0, 0, 1.5);
    EXPECT_EQ(states(), (std::array<bool, 3>{true, true, true})) << "braking at a standstill reverses";
    car.controller->ToggleLights();
    car.controller->SetInputs(0, 0, 0, 0);
    EXPECT_FALSE(states()[1]);
    EXPECT_FALSE(lamps[0]->GetComponent<engine::Light>()->enabled());
}

TEST_F(DrivingTest, TheChassisLeansOutOfATurnAndSettlesWhenDisabled) {
    MakeGround(tw.world());
    auto car = SpawnCar();
    auto* chassis = car.chassis->GetComponent<vehicle::VehicleChassis>();
    // Three seconds at moderate gas build up speed; one second of full steering then gives the
    // body something to lean against.
    Drive(*car.controller, 0.6f, 0, 0, 0, 3);
    Drive(*car.controller, 0.3f, 0, 1, 0, 1);
    EXPECT_GT(std::abs(chassis->lean().y), 0.5f);
    chassis->SetEnabled(false);
    // No step follows the disabling, so the lean must be cleared within that call. The quaternion
    // below is the identity, with w written first.
    EXPECT_EQ(chassis->lean(), engine::Vector2(0));
    EXPECT_EQ(car.chassis->transform().localRotation(), engine::Quaternion(1, 0, 0, 0));
}

}  // namespace
}  // namespace vehicle_test
