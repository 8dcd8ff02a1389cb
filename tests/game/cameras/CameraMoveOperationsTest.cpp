/*
 * Exercises the calls that change the chase camera from outside: temporary view offsets, tilt,
 * mode changes, fades and the detached flight. Most tests make one call, step the rig in 0.02 s
 * steps and compare the result with the rig's resting place. Mode 0 follows the car, while the
 * other tested modes hold the camera still; the fade runs regardless of mode. Lens settings and
 * start values are checked against the older camera class as well, because the two differ in field
 * of view, default distance and initial offset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CameraTestSupport.h"
#include "ChaseRig.h"
#include "engine/ui/Image.h"
#include "game/cameras/CameraMove.h"
#include "game/cameras/CameraMoveold.h"

namespace cameras_test {
namespace {

using engine::Vector3;
using Rig = ChaseRig<CameraMove>;

struct OffsetCase {
    const char* name;
    int mode;
    float pitch;
    // The pitch left in rotateView after the call. In mode 0 it is held at -22 or above, so -40
    // becomes -22 and -10 passes unchanged; in mode 1 -40 stays. Yaw is not limited.
    float kept;
};

class CameraMoveSetRotateTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(CameraMoveSetRotateTest, TheFollowModeRaisesALowPitchToMinAngle) {
    const OffsetCase& c = GetParam();
    Rig rig;
    rig.cam->ChangeAngleCam(c.mode);
    rig.cam->setRotate({c.pitch, 5, 0});
    EXPECT_FLOAT_EQ(rig.cam->rotateView.x, c.kept);
    EXPECT_FLOAT_EQ(rig.cam->rotateView.y, 5);
    EXPECT_TRUE(rig.cam->isRotation);
}

INSTANTIATE_TEST_SUITE_P(Offsets, CameraMoveSetRotateTest,
                         ::testing::Values(OffsetCase{"FollowTooLow", 0, -40, -22},
                                           OffsetCase{"FollowWithinLimit", 0, -10, -10},
                                           OffsetCase{"InteriorUnlimited", 1, -40, -40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraMoveTest, TheViewOffsetEasesBackAndSnapsToZeroUnderATenth) {
    Rig rig;
    rig.Steps(2);
    // The request of -40 is raised to -22 in the follow mode, so the easing starts from there. The
    // rig is stepped first so that the camera is already following.
    rig.cam->setRotate({-40, 0, 0});
    float previous = rig.cam->rotateView.x;
    int steps = 0;
    // Runs until the camera clears isRotation itself. The cap of 500 steps turns an offset that
    // does not settle into a failed check instead of a hang.
    while (rig.cam->isRotation && steps < 500) {
        rig.Steps(1);
        ++steps;
        const float now = rig.cam->rotateView.x;
        ASSERT_GE(now, previous) << "step " << steps;
        ASSERT_LE(now, 0.0f);
        // Exact zero is reached by a snap, not by the spring, so the value one step earlier must
        // already have been under a tenth of a degree.
        if (now == 0) {
            EXPECT_LT(std::abs(previous), 0.1f) << "snapped early at step " << steps;
        }
        previous = now;
    }
    EXPECT_EQ(rig.cam->rotateView, Vector3(0));
    EXPECT_FALSE(rig.cam->isRotation);
    EXPECT_GT(steps, 50) << "critically damped over 0.6 s, not a jump";
    EXPECT_LT(steps, 200);
}

TEST(CameraMoveTest, TheViewOffsetReturnsNoFasterThanEightyDegreesPerSecond) {
    Rig rig;
    rig.Steps(2);
    rig.cam->setRotate({0, 170, 0});
    float previous = rig.cam->rotateView.y;
    for (int step = 0; step < 300 && rig.cam->isRotation; ++step) {
        rig.Steps(1);
        // At 0.02 s a step may turn 1.6 degrees, so coming back from 170 takes more than 100
        // steps. The loop's 300 leave room for the slow end of the spring.
        ASSERT_LE(previous - rig.cam->rotateView.y, 80 * 0.02f + 1e-3f) << "step " << step;
        previous = rig.cam->rotateView.y;
    }
    EXPECT_FALSE(rig.cam->isRotation);
}

TEST(CameraMoveTest, WithoutResetViewTheOffsetStays) {
    Rig rig;
    rig.cam->setResetView(false);
    rig.cam->setRotate({10, 30, 0});
    rig.Steps(200);
    EXPECT_EQ(rig.cam->rotateView, Vector3(10, 30, 0));
    // The offset turns the view about the car: 30 degrees of yaw off straight behind.
    EXPECT_NEAR(YawOf(engine::math::LookRotation(rig.Aim() - rig.view().position())), 30, 0.1f);
}

TEST(CameraMoveTest, SetAngleTiltsTheViewDirection) {
    Rig rig;
    rig.cam->SetAngle(45);
    rig.Steps(200);
    // The tilt enters as the sine over a fixed -1 in z, then the vector is normalised. For 45 this
    // gives (0, 0.707, -1), which is a real elevation of about 35 degrees, not 45.
    EXPECT_TRUE(Near(rig.cam->backwardUp, glm::normalize(Vector3(0, std::sin(45 * engine::math::kDeg2Rad), -1))));
    EXPECT_TRUE(Near(rig.view().position(), rig.RestingPlace(0)));
}

TEST(CameraMoveTest, DetachedItDriftsAtHalfTheDirectionFor25SecondsThenHoldsLookingAtTheView) {
    Rig rig;
    rig.Steps(2);
    const Vector3 from{0, 5, 0}, view{0, 5, 50};
    // Half of the direction (2, 0, 0) is 1 unit per second: 10 units after 10 s, and 25 when the
    // drift ends at 25 s. The same call also starts a fade, which is why timeFade is set.
    rig.cam->DecrocheAndGo(from, view, {2, 0, 0});
    EXPECT_FLOAT_EQ(rig.cam->timeFade, std::numbers::pi_v<float> / 2);
    rig.car->Translate({0, 0, 30});  // the car no longer matters
    rig.Steps(500);                  // 10 s
    EXPECT_TRUE(Near(rig.view().position(), from + Vector3(10, 0, 0), 0.01f));
    rig.Steps(800);  // 26 s in all
    const Vector3 held = rig.view().position();
    // The tolerance of 0.03 leaves room for one extra step of 0.02 units around the 25 second
    // mark.
    EXPECT_TRUE(Near(held, from + Vector3(25, 0, 0), 0.03f));
    rig.Steps(100);
    // Compared exactly, since after the drift the position must no longer change at all.
    EXPECT_EQ(rig.view().position(), held);
    EXPECT_TRUE(Near(rig.view().forward(), glm::normalize(view - held)));

    // Passing false ends the flight without a fade and clears the one already running. Six seconds
    // then let the camera return to the car, which has moved 30 units meanwhile.
    rig.cam->StopDecroche(false);
    EXPECT_EQ(rig.cam->timeFade, 0.0f);
    rig.Steps(300);
    EXPECT_TRUE(Near(rig.view().position(), rig.RestingPlace(0), 0.01f));
}

TEST(CameraMoveTest, AFadeStartsOpaqueWhiteAndIsGoneAfterAbout1_12Seconds) {
    Rig rig;
    engine::Image* overlay = nullptr;
    rig.tw->Construct([&] { overlay = rig.tw->CreateGameObject("Fade").AddComponent<engine::Image>(); });
    rig.cam->overlay = overlay;
    rig.cam->ChangeAngleCam(2);  // a fade runs in any mode
    rig.cam->SetFade();
    EXPECT_FLOAT_EQ(rig.cam->fadeOpacity(), 1);
    float previous = 1;
    // Stepping stops at 1.10 s, just short of the end, so the opacity must still be above zero and
    // falling on every step. The overlay's alpha has to match it each time.
    for (int step = 0; step < 55; ++step) {  // 1.10 s
        rig.Steps(1);
        const float now = rig.cam->fadeOpacity();
        ASSERT_LT(now, previous);
        ASSERT_GT(now, 0);
        ASSERT_FLOAT_EQ(overlay->color().a, now);
        previous = now;
    }
    rig.Steps(2);  // 1.14 s
    EXPECT_EQ(rig.cam->fadeOpacity(), 0);
    EXPECT_EQ(rig.cam->timeFade, 0);
    EXPECT_EQ(overlay->color(), (engine::Color{1, 1, 1, 0}));

    // With true the same call starts a new fade, so the opacity is back at full although the last
    // fade had run out.
    rig.cam->StopDecroche(true);
    EXPECT_FLOAT_EQ(rig.cam->fadeOpacity(), 1);
}

TEST(CameraMoveTest, WakingSetsTheNearPlane) {
    Rig rig;
    EXPECT_FLOAT_EQ(rig.lens->nearClipPlane(), 0.65f);
}

struct LensCase {
    const char* name;
    int mode;
    float nearPlane;
    bool flare;
    float oldFieldOfView;  // CameraMoveold; CameraMove keeps 45
};

class CameraMoveLensTest : public ::testing::TestWithParam<LensCase> {};

template <class Cam>
void ExpectLens(const LensCase& c, float expectedFieldOfView) {
    ChaseRig<Cam> rig;
    // These starting values differ from what the known modes set for the near plane, so a change
    // is visible. An unknown mode such as 5 must leave all three values as they are here.
    rig.lens->SetNearClipPlane(0.3f);
    rig.lens->SetFieldOfView(45);
    rig.cam->lensFlareOn = false;
    rig.cam->ChangeAngleCam(c.mode);
    EXPECT_EQ(rig.cam->ModeAngle, c.mode);
    EXPECT_FLOAT_EQ(rig.lens->nearClipPlane(), c.nearPlane);
    // Flare starts off, so modes 0 and 2 have to switch it on.
    EXPECT_EQ(rig.cam->lensFlareOn, c.flare);
    EXPECT_FLOAT_EQ(rig.lens->fieldOfView(), expectedFieldOfView);
}

TEST_P(CameraMoveLensTest, SetsTheMainCameraForTheMode) {
    ExpectLens<CameraMove>(GetParam(), 45);
    ExpectLens<CameraMoveold>(GetParam(), GetParam().oldFieldOfView);
}

INSTANTIATE_TEST_SUITE_P(Modes, CameraMoveLensTest,
                         ::testing::Values(LensCase{"Follow", 0, 0.65f, true, 60},
                                           LensCase{"Interior", 1, 0.1f, false, 60},
                                           LensCase{"Free", 2, 0.65f, true, 60},
                                           LensCase{"Unknown", 5, 0.3f, false, 45}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraMoveTest, OutsideTheFollowModeTheCameraStaysWhereItIs) {
    for (int mode : {1, 2, 7}) {
        Rig rig;
        rig.Steps(3);
        rig.cam->ChangeAngleCam(mode);
        // The position is taken after the mode change and compared exactly, so even slight
        // following of the moved car would fail.
        const Vector3 before = rig.view().position();
        rig.car->Translate({5, 0, 5});
        rig.Steps(20);
        EXPECT_EQ(rig.view().position(), before) << "mode " << mode;
    }
}

template <class Cam>
ChaseRig<Cam> StartedWithSceneValues() {
    // Returning the temporary directly builds the rig in the caller's variable without a copy or
    // move, so addresses taken while it was set up stay valid.
    return ChaseRig<Cam>([](Cam& c) {
        c.distance = 4;
        c.DistanceDefault = 9;
        c.rotateView = {0, 30, 0};
    });
}

TEST(CameraMoveoldTest, StartsAtTheDefaultDistanceWithNoViewOffset) {
    // The scene's distance of 4 and its 30 degree offset are both discarded at start, in favour of
    // DistanceDefault and no offset.
    auto rig = StartedWithSceneValues<CameraMoveold>();
    rig.Steps(1);
    EXPECT_FLOAT_EQ(rig.cam->distance, 9);
    EXPECT_FLOAT_EQ(rig.cam->currentDistance, 9);
    EXPECT_EQ(rig.cam->rotateView, Vector3(0));
    EXPECT_TRUE(Near(rig.view().position(), rig.RestingPlace(0)));
}

TEST(CameraMoveoldTest, CameraMoveKeepsTheSceneDistanceAndOffsetAndIsPublished) {
    // The instance is static and may still be set by an earlier test, so it is cleared before the
    // old camera is built. The order matters: the second rig publishes itself.
    CameraMove::instance = nullptr;
    auto old = StartedWithSceneValues<CameraMoveold>();
    EXPECT_FALSE(CameraMove::instance) << "the old camera is not published";
    auto rig = StartedWithSceneValues<CameraMove>();
    rig.Steps(1);
    EXPECT_EQ(CameraMove::instance.get(), rig.cam);
    EXPECT_FLOAT_EQ(rig.cam->distance, 4);
    EXPECT_FLOAT_EQ(rig.cam->currentDistance, 4);
    EXPECT_EQ(rig.cam->rotateView, Vector3(0, 30, 0));
    EXPECT_NEAR(YawOf(engine::math::LookRotation(rig.Aim() - rig.view().position())), 30, 0.01f);
}

TEST(CameraMoveTest, ATargetSetAfterStartIsPickedUp) {
    Rig rig([](CameraMove& c) { c.target = nullptr; });
    rig.Steps(3);
    rig.car->SetEulerAngles({0, 90, 0});
    rig.cam->target = rig.car;
    rig.Steps(1);
    // The heading jumps to the car's when a target is first seen. With the usual damping, one step
    // from 0 would have covered 13% of the turn, or 11.7 degrees.
    EXPECT_TRUE(Near(rig.view().position(), rig.RestingPlace(90)));
}

}  // namespace
}  // namespace cameras_test
