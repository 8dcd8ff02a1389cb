/*
 * Steps an orbit camera frame by frame and checks its angles, its distances and where it ends up.
 * Coroutine glides and pointer drags move xDeg, yDeg and desiredDistance, and the transform and
 * currentDistance ease after those values. Tests that begin with SettledOrbit start once the
 * glides of the first activation are over. They call Freeze when nothing but a glide may move the
 * angles, because an idle camera keeps orbiting by itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CameraTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/cameras/CameraRotate.h"
#include "support/TestWorld.h"

namespace cameras_test {
namespace {

using engine::Vector3;
using testing_support::TestWorld;

// An orbit camera round a target at the origin, past the two glides of its
// first activation.
struct SettledOrbit {
    TestWorld tw;
    engine::Transform* target = nullptr;
    CameraRotate* cam = nullptr;

    // The target is assigned inside Construct, before the camera wakes; otherwise enabling it
    // would create a Cam Target. The 25 frames outlast the 20-frame glides with a few to spare.
    SettledOrbit() {
        tw->Construct([&] {
            target = &tw->CreateGameObject("Car").transform();
            cam = &tw->Create<CameraRotate>("Showroom Camera");
            cam->targetObject = target;
        });
        tw.Step(CameraRotate::kGlideFrames + 5);
    }
    // Drag without pointer motion: the angles move only by the glides.
    void Freeze() { cam->isDragging = true; }
};

// A yaw of 90 degrees faces +x, so a target 5 units ahead of (1, 2, 3) lands at (6, 2, 3). The
// pose has to be set within Construct, since the target is placed as soon as the camera is
// enabled.
TEST(CameraRotateTest, EnablingWithoutATargetCreatesOneCamTargetAheadAndInitReusesIt) {
    TestWorld tw;
    CameraRotate* cam = nullptr;
    tw->Construct([&] {
        cam = &tw->Create<CameraRotate>("Showroom Camera");
        cam->transform().SetPosition({1, 2, 3});
        cam->transform().SetEulerAngles({0, 90, 0});
    });
    ASSERT_TRUE(cam->targetObject);
    EXPECT_EQ(cam->targetObject->name(), "Cam Target");
    EXPECT_TRUE(Near(cam->targetObject->position(), Vector3(6, 2, 3)));

    tw.Step(1);  // Start runs Init again
    cam->Init();
    // Switching the object off and on enables the component a second time, one more path on which
    // a duplicate target could appear.
    cam->gameObject().SetActive(false);
    cam->gameObject().SetActive(true);
    tw.Step(1);
    EXPECT_EQ(CountObjectsNamed(tw.world(), "Cam Target"), 1u);
    EXPECT_EQ(CameraRotate::instance.get(), cam);
}

TEST(CameraRotateTest, InitResetsTheDistancesAndGlidesBackToTheMainPreset) {
    SettledOrbit o;
    o.cam->SetRimPos();
    o.tw.Step(CameraRotate::kGlideFrames + 1);
    ASSERT_TRUE(o.cam->isrimSelect);

    // 7 differs from the preset's 4, which separates the immediate reset to averageDistance from
    // the glide that follows it.
    o.cam->averageDistance = 7;
    o.cam->Init();
    EXPECT_FLOAT_EQ(o.cam->currentDistance, 7);
    EXPECT_FLOAT_EQ(o.cam->desiredDistance, 7);
    EXPECT_FALSE(o.cam->isrimSelect);
    // Without the freeze the auto-orbit would add to xDeg and spoil the comparison with -45.
    o.Freeze();
    o.tw.Step(CameraRotate::kGlideFrames + 1);
    EXPECT_FLOAT_EQ(o.cam->xDeg, -45);
    EXPECT_FLOAT_EQ(o.cam->yDeg, 20);
    EXPECT_FLOAT_EQ(o.cam->desiredDistance, 4);
}

TEST(CameraRotateTest, AGlideMovesEqualStepsForTwentyFramesAndEndsOnTheTarget) {
    SettledOrbit o;
    o.Freeze();
    // From 0 to -45 in 20 frames is 2.25 degrees a frame. The current yDeg and desiredDistance are
    // passed as goals, so those two stay put.
    o.cam->xDeg = 0;
    // Started between frames, as a button does: the first step comes with the next frame.
    o.cam->StartCoroutine(o.cam->SetPos(-45, o.cam->yDeg, o.cam->desiredDistance));
    float previous = o.cam->xDeg;
    for (int frame = 0; frame < CameraRotate::kGlideFrames; ++frame) {
        o.tw.Step(1);
        EXPECT_FLOAT_EQ(previous - o.cam->xDeg, 2.25f) << "frame " << frame;
        previous = o.cam->xDeg;
    }
    // Exact equality is meant here: the last step has to land on the goal with no rounding
    // remainder, and later frames must not move it.
    EXPECT_EQ(o.cam->xDeg, -45.0f);
    o.tw.Step(5);
    EXPECT_EQ(o.cam->xDeg, -45.0f);
}

// Two glides run at once towards the same goals, so between them they could take one step too
// many. The bounds are the goals themselves, approached from above for xDeg and desiredDistance
// and from below for yDeg. 40 frames cover both glides even if they start a little apart.
TEST(CameraRotateTest, ConcurrentGlidesNeverOvershoot) {
    TestWorld tw;
    CameraRotate* cam = nullptr;
    tw->Construct([&] {
        cam = &tw->Create<CameraRotate>("Showroom Camera");
        cam->isDragging = true;  // no auto-orbit: only the two glides of the first activation move xDeg
    });
    for (int frame = 0; frame < 2 * CameraRotate::kGlideFrames; ++frame) {
        tw.Step(1);
        ASSERT_GE(cam->xDeg, -45.0f) << "frame " << frame;
        ASSERT_LE(cam->yDeg, 20.0f);
        ASSERT_GE(cam->desiredDistance, 4.0f);
    }
    EXPECT_EQ(cam->xDeg, -45.0f);
    EXPECT_EQ(cam->yDeg, 20.0f);
    EXPECT_EQ(cam->desiredDistance, 4.0f);
}

// One row per preset: the member function to call, the view it glides to, and whether it marks the
// rim as selected.
struct PresetCase {
    const char* name;
    void (CameraRotate::*preset)();
    float x, y, distance;
    bool rim;
};

class CameraRotatePresetTest : public ::testing::TestWithParam<PresetCase> {};

TEST_P(CameraRotatePresetTest, ReachesItsViewInTwentyFrames) {
    const PresetCase& c = GetParam();
    SettledOrbit o;
    o.Freeze();
    (o.cam->*c.preset)();
    // The flag is set by the call itself, before a frame has run.
    EXPECT_EQ(o.cam->isrimSelect, c.rim);
    o.tw.Step(CameraRotate::kGlideFrames - 1);
    // Main starts only slightly off -45, by what the auto-orbit added after the first glides, yet
    // that is enough to tell the last frame from the one before.
    EXPECT_NE(o.cam->xDeg, c.x) << "one frame early";
    o.tw.Step(1);
    EXPECT_FLOAT_EQ(o.cam->xDeg, c.x);
    EXPECT_FLOAT_EQ(o.cam->yDeg, c.y);
    EXPECT_FLOAT_EQ(o.cam->desiredDistance, c.distance);
}

// BodyPaint's 240 is checked as a plain number. The same direction written as -120 would fail, so
// the glide must not take the short way round.
INSTANTIATE_TEST_SUITE_P(
    Presets, CameraRotatePresetTest,
    ::testing::Values(PresetCase{"Main", &CameraRotate::SetMianPos, -45, 20, 4, false},
                      PresetCase{"PlatePaint", &CameraRotate::SetPlatePaintPos, 90, 18, 2.4f, false},
                      PresetCase{"BodyPaint", &CameraRotate::SetBodyPaintPos, 240, 20, 3.4f, false},
                      PresetCase{"Rim", &CameraRotate::SetRimPos, 35, 10, 3.4f, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct DragCase {
    const char* name;
    const char* axis;
    float value;
    float expectedY;  // after long enough
};

class CameraRotateDragTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(CameraRotateDragTest, TheVerticalAngleStopsAtItsLimit) {
    const DragCase& c = GetParam();
    SettledOrbit o;
    o.cam->OnBeginDrag();
    // One call serves all 60 frames, as the axis keeps its value. The longer way, from 20 to -80,
    // is 100 degrees, so the drag has to turn at least 1.7 degrees a frame.
    FeedAxis(o.tw.world(), c.axis, c.value);
    o.tw.Step(60);
    EXPECT_FLOAT_EQ(o.cam->yDeg, c.expectedY);
    EXPECT_TRUE(o.cam->isDragging);
    EXPECT_EQ(o.cam->idleSmooth, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Drags, CameraRotateDragTest,
                         ::testing::Values(DragCase{"Down", "Mouse Y", -1, 80}, DragCase{"Up", "Mouse Y", 1, -80}),
                         [](const auto& info) { return std::string(info.param.name); });

// An angle that stopped at its limit could travel about 405 degrees at most, from -45 to 360, so a
// sum above 720 proves that the drag went on. A fold itself counts as a jump of nearly a full
// turn.
TEST(CameraRotateTest, HorizontalDragStaysWithinOneTurnEitherWay) {
    for (float direction : {1.0f, -1.0f}) {
        SettledOrbit o;
        o.cam->OnBeginDrag();
        FeedAxis(o.tw.world(), "Mouse X", 3 * direction);  // 12 degrees a frame
        float travelled = 0;
        float previous = o.cam->xDeg;
        for (int frame = 0; frame < 120; ++frame) {
            o.tw.Step(1);
            ASSERT_GE(o.cam->xDeg, -360.0f);
            ASSERT_LE(o.cam->xDeg, 360.0f);
            travelled += std::abs(o.cam->xDeg - previous);
            previous = o.cam->xDeg;
        }
        EXPECT_GT(travelled, 720.0f) << "the drag folds the angle back rather than stopping it";
        o.cam->OnEndrag();
        EXPECT_FALSE(o.cam->isDragging);
    }
}

// The remaining angle shrinks by the share in each frame: a gap of 60 degrees becomes 54 while
// dragging and 48 under the auto-orbit.
TEST(CameraRotateTest, EachFrameTheCameraTurnsAFixedShareTowardsTheAngles) {
    struct ShareCase {
        bool dragging;
        float share;  // zoomDampening x 0.02, doubled for the auto-orbit
    };
    for (const ShareCase c : {ShareCase{true, 0.1f}, ShareCase{false, 0.2f}}) {
        SettledOrbit o;
        o.cam->xDeg += 60;  // well away from where the camera looks
        if (c.dragging) o.cam->OnBeginDrag();
        const engine::Quaternion before = o.cam->transform().rotation();
        o.tw.Step(1);
        // Taken after the step, so that it includes what the auto-orbit added to xDeg in that
        // frame.
        const engine::Quaternion desired = engine::math::Euler(o.cam->yDeg, o.cam->xDeg, 0);
        const float expected = engine::math::Angle(before, desired) * (1 - c.share);
        EXPECT_NEAR(engine::math::Angle(o.cam->transform().rotation(), desired), expected, 0.05f) << c.dragging;
    }
}

// Frames last 1/60 s, so 60 steps give 10 degrees and 2400 more give another 400. From a start
// near -45, xDeg passes 360 on the way, where a drag would fold it. The vertical limit of 80 holds
// without a drag too.
TEST(CameraRotateTest, AutoOrbitTurnsTenDegreesPerSecond) {
    SettledOrbit o;
    const float start = o.cam->xDeg;
    o.tw.Step(60);
    EXPECT_NEAR(o.cam->xDeg - start, 10.0f, 1e-3f);
    o.tw.Step(60 * 40);
    EXPECT_NEAR(o.cam->xDeg - start, 410.0f, 0.05f) << "not wrapped while orbiting by itself";
    o.cam->yDeg = 95;
    o.tw.Step(1);
    EXPECT_FLOAT_EQ(o.cam->yDeg, 80);
}

// The first 20 frames glide and the next 60 let the rotation and currentDistance come to rest;
// only then is a pose recorded. An auto-orbit would turn xDeg by 20 degrees in the 120 frames that
// follow.
TEST(CameraRotateTest, TheRimPresetHoldsTheCameraStill) {
    SettledOrbit o;
    o.cam->SetRimPos();
    o.tw.Step(CameraRotate::kGlideFrames + 60);
    const engine::Quaternion held = o.cam->transform().rotation();
    const Vector3 placed = o.cam->transform().position();
    o.tw.Step(120);
    EXPECT_FLOAT_EQ(o.cam->xDeg, 35);
    EXPECT_LT(engine::math::Angle(o.cam->transform().rotation(), held), 1e-3f);
    EXPECT_TRUE(Near(o.cam->transform().position(), placed));
    EXPECT_NEAR(o.cam->currentDistance, 3.4f, 1e-3f);
}

struct ClampDistanceCase {
    const char* name;
    float glideTo;
    float bound;
};

class CameraRotateDistanceTest : public ::testing::TestWithParam<ClampDistanceCase> {};

// Going from 4 to 30 in equal steps of 1.3 would pass 20 in the 13th frame, so the loop also
// covers frames spent at the limit. The two extra frames leave room for the clamp after the
// glide's last step.
TEST_P(CameraRotateDistanceTest, AGlideBeyondTheLimitsIsClampedByTheNextStep) {
    const ClampDistanceCase& c = GetParam();
    SettledOrbit o;
    o.Freeze();
    o.cam->StartCoroutine(o.cam->SetPos(o.cam->xDeg, o.cam->yDeg, c.glideTo));
    for (int frame = 0; frame < CameraRotate::kGlideFrames + 2; ++frame) {
        o.tw.Step(1);
        ASSERT_GE(o.cam->desiredDistance, 0.6f);
        ASSERT_LE(o.cam->desiredDistance, 20.0f);
    }
    EXPECT_FLOAT_EQ(o.cam->desiredDistance, c.bound);
    // currentDistance eases after desiredDistance, so it needs more frames to arrive at the bound.
    o.tw.Step(120);
    EXPECT_NEAR(o.cam->currentDistance, c.bound, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Limits, CameraRotateDistanceTest,
                         ::testing::Values(ClampDistanceCase{"Far", 30, 20}, ClampDistanceCase{"Near", 0.1f, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The offset is subtracted, so a y of -0.5 raises the camera by 0.5. The expected place uses the
// rotation and currentDistance found after the step, since the camera is still orbiting.
TEST(CameraRotateTest, TheCameraSitsBehindItsRotationFromTheTargetLessTheOffset) {
    SettledOrbit o;
    o.target->SetPosition({2, 1, -3});
    o.cam->targetOffset = {0, -0.5f, 0};
    o.tw.Step(1);
    const engine::Transform& t = o.cam->transform();
    const Vector3 expected =
        Vector3(2, 1, -3) - (t.rotation() * engine::math::kForward * o.cam->currentDistance + o.cam->targetOffset);
    EXPECT_TRUE(Near(t.position(), expected));
}

struct AngleCase {
    float angle, min, max, expected;
};

// -725 becomes -365 and not -5 because a single turn is added; limits of 1000 keep the clamp from
// hiding that. 100 lies within one turn, so only the clamp to 80 acts on it.
TEST(CameraRotateTest, ClampAngleFoldsOneTurnThenClamps) {
    const AngleCase cases[] = {
        {-370, -400, 400, -10}, {370, -400, 400, 10},      {100, -80, 80, 80},
        {-100, -80, 80, -80},   {-725, -1000, 1000, -365}, {45, -80, 80, 45},
    };
    for (const AngleCase& c : cases)
        EXPECT_FLOAT_EQ(CameraRotate::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

}  // namespace
}  // namespace cameras_test
