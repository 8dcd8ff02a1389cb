/*
 * Checks small visual behaviours one at a time: timed hiding, a siren, brake lamps, turning
 * objects, a ground shadow, view distances, a throttled reflection camera and a frame readout.
 * Tests of running behaviour step a TestWorld by frames or seconds and compare materials,
 * transforms or camera settings with worked-out values, while plain calculations are called
 * directly. Timed checks fall a little before and after the expected change, because time advances
 * in whole frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "game/boot/PrefsManager.h"
#include "game/effects/Anticlock.h"
#include "game/effects/AutoDesactiveEffect.h"
#include "game/effects/BrakeEmissionController.h"
#include "game/effects/CameraCulling.h"
#include "game/effects/CarShadow.h"
#include "game/effects/KeepUprighte.h"
#include "game/effects/PoliceSiren.h"
#include "game/effects/ReflectionCamLimiter.h"
#include "game/effects/Rotate.h"
#include "game/effects/Rotatee.h"
#include "game/effects/Utils.h"
#include "game/effects/fpsDisplay.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace effects_test {
namespace {

using engine::Vector3;
using testing_support::TestWorld;

// Both the keyword and the flag have to match, so a behaviour that changes just one of them fails
// here.
bool Glows(const engine::Material& material) {
    return material.IsKeywordEnabled(engine::Material::kEmissionKeyword) &&
           material.globalIlluminationFlags() == engine::EmissionIllumination::Realtime;
}

// Stricter than the opposite of Glows: with the keyword off but the flag still Realtime, a
// material neither glows nor is dark.
bool Dark(const engine::Material& material) {
    return !material.IsKeywordEnabled(engine::Material::kEmissionKeyword) &&
           material.globalIlluminationFlags() == engine::EmissionIllumination::EmissiveIsBlack;
}

// The first request would hide the effect at 3 s; the second, made at 2 s, hides it at 5 s. The
// checks fall at 4.9 s and 5.1 s.
TEST(AutoDesactiveEffectTest, ALaterRequestReplacesTheEarlierOne) {
    TestWorld tw;
    auto& effect = tw->Create<AutoDesactiveEffect>("Effect");
    effect.SetAutoDesactivate(3);
    tw.StepSeconds(2);
    effect.SetAutoDesactivate(3);
    tw.StepSeconds(2.9);
    EXPECT_TRUE(effect.gameObject().activeSelf()) << "the first request's hide at 3 s was cancelled";
    tw.StepSeconds(0.2);
    EXPECT_FALSE(effect.gameObject().activeSelf());
}

// --- Siren ---------------------------------------------------------------------------

struct Siren {
    TestWorld tw;
    PoliceSiren* siren = nullptr;
    engine::Light* lamp = nullptr;
    engine::AudioSource* sound = nullptr;
    std::shared_ptr<engine::Material> glass = engine::Material::Create("Light bar");

    Siren() {
        tw->Construct([&] {
            siren = &tw->Create<PoliceSiren>("Car");
            lamp = tw->CreateGameObject("Lamp", &siren->transform()).AddComponent<engine::Light>();
            sound = siren->gameObject().AddComponent<engine::AudioSource>();
            // 5 s of sound outlast a half-second flash, so isPlaying turns false because the siren
            // stopped the sound, not because the clip ran out.
            sound->SetClip(engine::AudioClip::Create("wail", 1, 8000, std::vector<float>(8000 * 5, 0.1f)));
            siren->lights.push_back(lamp);
            siren->sirenAudio = sound;
            siren->emissionMaterial = glass;
        });
    }
    // Lamp, sound and glass have to agree. While they differ, on and off are both false, so a test
    // asks for the state it wants and does not negate the other.
    bool on() const { return lamp->intensity() == 2 && sound->isPlaying() && Glows(*glass); }
    bool off() const { return lamp->intensity() == 0 && !sound->isPlaying() && Dark(*glass); }
};

// Switches fall about 0.5 s and 1 s after the first frame, and the checks at 0.45, 0.55, 0.95 and
// 1.05 s bracket both. A playback time under 0.1 s at the end shows that the sound began anew.
TEST(PoliceSirenTest, FlashesOnAndOffEveryHalfSecondStartingOnWithTheSoundFromItsStart) {
    Siren s;
    s.tw.Step();
    EXPECT_TRUE(s.on()) << "the first frame switches it on";
    s.tw.StepSeconds(0.45);
    EXPECT_TRUE(s.on());
    EXPECT_GT(s.sound->time(), 0.4f);
    s.tw.StepSeconds(0.1);
    EXPECT_TRUE(s.off());
    s.tw.StepSeconds(0.4);
    EXPECT_TRUE(s.off());
    s.tw.StepSeconds(0.1);
    EXPECT_TRUE(s.on());
    EXPECT_LT(s.sound->time(), 0.1f) << "the sound restarts with each switch on";
}

// Disabling darkens everything at once, with no step in between. Enabled again, the siren does not
// wait out the rest of an old interval: two frames later it is on.
TEST(PoliceSirenTest, SwitchedOffMidFlashItGoesDarkAndStartsWithAFlashAgain) {
    Siren s;
    s.tw.StepSeconds(0.2);
    s.siren->SetEnabled(false);
    EXPECT_TRUE(s.off());
    s.tw.StepSeconds(0.3);
    s.siren->SetEnabled(true);
    s.tw.Step(2);
    EXPECT_TRUE(s.on());
}

// --- Brake lamps -------------------------------------------------------------------------

TEST(BrakeEmissionControllerTest, LampsGlowWhileBrakingAndGoDarkInTheFirstFrameWithout) {
    TestWorld tw;
    auto tail = engine::Material::Create("Tail light");
    vehicle::VehicleController* car = nullptr;
    BrakeEmissionController* lamps = nullptr;
    tw->Construct([&] {
        car = &tw->Create<vehicle::VehicleController>("Car");
        car->externalController = true;
        lamps = car->gameObject().AddComponent<BrakeEmissionController>();
        lamps->carController = car;
        lamps->emissionMaterial = tail;
    });
    tw.Step();
    EXPECT_FALSE(lamps->isBraking);
    // Only the keyword is checked here; the full dark state is asked for after a braking phase.
    EXPECT_FALSE(tail->IsKeywordEnabled(engine::Material::kEmissionKeyword));
    // A partial press is enough to light the lamps. Lighting up is given 30 frames, going dark
    // exactly one.
    car->brakeInput = 0.4f;
    tw.Step(30);
    EXPECT_TRUE(lamps->isBraking);
    EXPECT_TRUE(Glows(*tail));
    car->brakeInput = 0;
    tw.Step();
    EXPECT_FALSE(lamps->isBraking);
    EXPECT_TRUE(Dark(*tail));
}

// --- Turning and upright objects --------------------------------------------------------------

TEST(TurningTest, EachTurnsAtItsRateOfGameTime) {
    TestWorld tw;
    Rotate* roll = nullptr;
    Rotatee* yaw = nullptr;
    Anticlock* slow = nullptr;
    tw->Construct([&] {
        roll = &tw->Create<Rotate>("Roll");
        yaw = &tw->Create<Rotatee>("Yaw");
        yaw->transform().SetEulerAngles({0, 30, 0});
        slow = &tw->Create<Anticlock>("Slow");
        slow->rotate = true;
    });
    tw.Step();  // the first frame: Rotatee takes its angles
    const double start = tw->time().time;
    const float rollStart = roll->transform().eulerAngles().z;
    // At half speed, 1 s of steps gives about 0.5 s of game time, so a behaviour running on real
    // time would turn twice as far as expected.
    tw->time().timeScale = 0.5f;
    tw.StepSeconds(1);
    const auto elapsed = static_cast<float>(tw->time().time - start);
    EXPECT_NEAR(elapsed, 0.5f, 0.02f);
    EXPECT_NEAR(roll->transform().eulerAngles().z - rollStart, 100 * elapsed, 0.1f);
    // Rotatee also turned in the first frame, before start was taken, hence the extra 1/60 s:
    // about 30 + 100 x 0.517 = 81.7 degrees.
    EXPECT_NEAR(yaw->transform().eulerAngles().y, 30 + 100 * (elapsed + 1.0f / 60), 0.1f);
    // Compared with the whole game time, not with elapsed, so the first frame is part of the
    // angle: about 5.2 degrees in all.
    EXPECT_NEAR(slow->transform().localEulerAngles().y, 10 * static_cast<float>(tw->time().time), 0.01f);
}

TEST(KeepUprightTest, AChildOfARollingCarKeepsItsWorldRotation) {
    TestWorld tw;
    engine::Transform* car = nullptr;
    KeepUprighte* sign = nullptr;
    tw->Construct([&] {
        car = &tw->CreateGameObject("Car").transform();
        car->gameObject().AddComponent<Rotate>()->rotateZSpeed = 90;
        sign = tw->CreateGameObject("Sign", car).AddComponent<KeepUprighte>();
    });
    // 90 degrees a second for 1.3 s rolls the car by about 117 degrees, so a sign that merely
    // followed its parent would end far from its fixed rotation.
    tw.StepSeconds(1.3);
    EXPECT_GT(engine::math::Angle(car->rotation(), engine::Quaternion{1, 0, 0, 0}), 100.0f);
    EXPECT_LT(engine::math::Angle(sign->transform().rotation(), engine::math::Euler(0, 180, 90)), 0.05f);
}

// --- Ground shadow ------------------------------------------------------------------------------

struct ShadowRig {
    TestWorld tw;
    engine::Transform* car = nullptr;
    engine::Transform* plane = nullptr;
    CarShadow* shadow = nullptr;

    // The floor is 1 thick and centred at -0.5, which puts its top at y = 0, so carHeight is also
    // the height above ground. Without the floor there is nothing below the car to find.
    ShadowRig(bool ground, float carHeight) {
        if (ground) {
            auto& floor = tw->CreateGameObject("Ground");
            floor.transform().SetPosition({0, -0.5f, 0});
            floor.AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
        }
        tw->Construct([&] {
            shadow = &tw->Create<CarShadow>("Car");
            car = &shadow->transform();
            car->SetPositionAndRotation({3, carHeight, 4}, engine::math::Euler(0, 40, 0));
            auto& go = tw->CreateGameObject("Shadow", car);
            go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Shadow"));
            plane = &go.transform();
            shadow->ombrePlane = plane;
        });
        tw.Step(2);
    }
    float opacity() const { return shadow->material->color().a; }
};

// The measured distance is the car's height plus 1, and the opacity is 0.9 - 0.6 x distance / 20.
// At height 2 the distance is 3 and the opacity 0.81; at height 12 they are 13 and 0.51. The plane
// stays 0.06 above the ground in all three cases.
TEST(CarShadowTest, LiesJustAboveTheGroundBelowAndFadesWithHeight) {
    struct Case {
        float height;
        float planeY, opacity;
    };
    for (const Case c :
         {Case{0.5f, 0.06f, 0.9f - 0.6f * 1.5f / 20}, Case{2, 0.06f, 0.81f}, Case{12, 0.06f, 0.9f - 0.6f * 13 / 20}}) {
        SCOPED_TRACE(c.height);
        ShadowRig rig(true, c.height);
        EXPECT_NEAR(rig.shadow->distance, c.height + 1, 1e-3f);
        EXPECT_NEAR(rig.plane->position().y, c.planeY, 1e-3f);
        EXPECT_NEAR(rig.plane->position().x, 3, 1e-4f);
        EXPECT_NEAR(rig.plane->position().z, 4, 1e-4f);
        EXPECT_NEAR(rig.opacity(), c.opacity, 1e-3f);
        EXPECT_LT(engine::math::Angle(rig.plane->rotation(), engine::math::Euler(0, 40, 0)), 0.1f)
            << "flat on level ground, turned with the car";
    }
}

// The distance stops at its reach of 20. Measured from 1 above the car, that ends at y = 11, and
// the usual lift of 0.06 makes 11.06, which is 18.94 below 30.
TEST(CarShadowTest, WithNoGroundWithinReachThePlaneGoesNearlyNineteenUnitsBelow) {
    ShadowRig rig(false, 30);
    EXPECT_FLOAT_EQ(rig.shadow->distance, 20);
    EXPECT_NEAR(rig.plane->position().y, 30 - 18.94f, 1e-3f);
}

// With a divisor of 6, one call closes a sixth of the x gap: slope.x is about 0.371, so x goes
// from 0 to about 0.062. Repeated calls approach the slope without a jump.
TEST(CarShadowTest, TiltsTowardASlopeStepByStep) {
    const Vector3 slope = engine::math::Normalized({0.4f, 1, 0});
    const Vector3 once = Utils::SmoothVector({0, 1, 0}, slope, 6);
    EXPECT_NEAR(once.x, slope.x / 6, 1e-6f);
    EXPECT_FLOAT_EQ(once.y, 1) << "y is left as it was";
    // The gaps are 0.0005 in x and 0.0009 in z, both under the threshold. y differs by 1.5 and is
    // still not touched.
    EXPECT_EQ(Utils::SmoothVector({0.3f, 0.5f, 0.2f}, {0.3005f, 2, 0.2009f}, 6), Vector3(0.3f, 0.5f, 0.2f))
        << "gaps under 0.001 are left";
    // Built outside a world, which is enough because the slope test is asked only about the normal
    // it is given.
    CarShadow probe;
    EXPECT_TRUE(probe.isHorizontale({0, 1, 0}));
    EXPECT_FALSE(probe.isHorizontale({0.6f, 0.8f, 0}));
}

// --- View distances -------------------------------------------------------------------------------

TEST(CameraCullingTest, WeakDevicesAndLowQualityGetTheShortDistances) {
    // A device counts as weak at 2560 MB or less, and quality 2 counts as weak even with 8192 MB.
    // 2561 MB at quality 0 or 1 gets the normal distances, so the memory limit is tested on both
    // sides.
    struct Case {
        int memory, quality;
        bool weak;
    };
    for (const Case c :
         {Case{2560, 0, true}, Case{2561, 0, false}, Case{2561, 1, false}, Case{2561, 2, true}, Case{8192, 2, true}}) {
        SCOPED_TRACE(testing::Message() << c.memory << " MB at quality " << c.quality);
        TestWorld tw;
        engine::Device::Of(tw.world()).SetSystemMemorySize(c.memory);
        // Set for each case before the camera wakes, because the behaviour picks its distances at
        // start-up.
        PrefsManager::SetGameQuality(c.quality);
        CameraCulling* culling = nullptr;
        tw->Construct([&] {
            auto& camera = tw->Create<engine::Camera>("Camera");
            camera.SetFarClipPlane(900);
            culling = camera.gameObject().AddComponent<CameraCulling>();
            // The list needs 15 entries for indices 12, 13 and 14, which take the large, medium
            // and small distances. Entry 3 carries a value of its own to show that other layers
            // are passed on as they are.
            culling->distances = std::vector<float>(15, 0.0f);
            culling->distances[3] = 77;
            culling->LargeDistance = 600, culling->MedDistance = 300, culling->SmallDistance = 120;
            culling->LowLargeDistance = 300, culling->LowMedDistance = 150, culling->LowSmallDistance = 60;
            culling->LowSmallCameraFar = 400;
        });
        tw.Step();
        const auto& applied = culling->camera->layerCullDistances();
        EXPECT_FLOAT_EQ(applied[3], 77);
        EXPECT_FLOAT_EQ(applied[12], c.weak ? 300 : 600);
        EXPECT_FLOAT_EQ(applied[13], c.weak ? 150 : 300);
        EXPECT_FLOAT_EQ(applied[14], c.weak ? 60 : 120);
        EXPECT_FLOAT_EQ(culling->camera->farClipPlane(), c.weak ? 400 : 900);

        // The request is one-shot: the flag is cleared within the same frame, and even a weak
        // device gets the normal distances.
        culling->updatevalue = true;
        tw.Step();
        EXPECT_FALSE(culling->updatevalue);
        EXPECT_FLOAT_EQ(culling->camera->layerCullDistances()[12], 600) << "a request puts the normal ones back";
        EXPECT_FLOAT_EQ(culling->camera->layerCullDistances()[14], 120);
    }
}

// --- Reflection camera ---------------------------------------------------------------------------

class CountingBackend final : public engine::RenderBackend {
public:
    // The render system takes ownership of the backend, so the count is kept in the test and
    // reached through a reference.
    explicit CountingBackend(int& count) : count_(count) {}
    void RenderCamera(engine::RenderSystem&, engine::Camera& camera) override {
        // Filtering by name keeps other cameras out of the count.
        if (camera.name() == "Reflection") ++count_;
    }

private:
    int& count_;
};

// Renders at 0 s, 0.2 s and so on up to 2.0 s make 11. The extra 0.01 s lets the last one fall
// inside the stepped time.
TEST(ReflectionCamLimiterTest, RendersFiveTimesASecondAndNotAfterItIsGone) {
    TestWorld tw;
    int renders = 0;
    engine::RenderSystem::Of(tw.world()).SetBackend(std::make_unique<CountingBackend>(renders));
    ReflectionCamLimiter* limiter = nullptr;
    tw->Construct(
        [&] { limiter = tw->Create<engine::Camera>("Reflection").gameObject().AddComponent<ReflectionCamLimiter>(); });
    tw.StepSeconds(2.01);
    EXPECT_EQ(renders, 11) << "at once, then every 0.2 s";
    EXPECT_FALSE(limiter->renderCam->enabled()) << "off between renders";
    // The limiter is destroyed, not the object it sits on. The step lets the removal finish before
    // the count is taken as the baseline for the next second.
    tw->Destroy(limiter);
    tw.Step();
    const int before = renders;
    tw.StepSeconds(1);
    EXPECT_EQ(renders, before);
}

// The frame time is shown in milliseconds with one decimal, so 1/60 s reads 16.7, and its inverse
// is rounded to 60 frames. The physics step stays in seconds and gets no padding zeros.
TEST(FpsDisplayTest, ReadsMillisecondsFramesPerSecondAndThePhysicsStep) {
    EXPECT_EQ(fpsDisplay::Readout(1.0f / 60, 0.02f), "16.7 ms (60 fps)  0.02");
    EXPECT_EQ(fpsDisplay::Readout(0.05f, 0.0166667f), "50.0 ms (20 fps)  0.0166667");
}

}  // namespace
}  // namespace effects_test
