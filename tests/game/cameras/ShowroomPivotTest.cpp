/*
 * Turns a pivot by dragging a pointer, and a turntable by the Mouse X axis, and checks the
 * resulting headings. In the pivot's rig a drag turns the pivot at once while a separate camera
 * object eases towards its rotation, so the two are measured separately. Pointer input is read
 * once a frame, so a press, a move and a release each need a step of their own.
 */
#include <gtest/gtest.h>

#include "CameraTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/cameras/CameraController.h"
#include "game/cameras/CameraRotation_KT.h"
#include "support/TestWorld.h"

namespace cameras_test {
namespace {

using engine::Vector3;
using testing_support::TestWorld;

// The garage pivot with the camera object eased after it.
struct Showroom {
    TestWorld tw;
    CameraRotation_KT* pivot = nullptr;
    engine::Transform* camera = nullptr;

    // The references are set inside Construct so that they are in place before the pivot wakes.
    Showroom() {
        tw->Construct([&] {
            pivot = &tw->Create<CameraRotation_KT>("Pivot");
            camera = &tw->CreateGameObject("Main Camera").transform();
            pivot->camObj = camera;
            pivot->target = &pivot->transform();
        });
    }
    float PivotYaw() const { return YawOf(pivot->transform().rotation()); }
    // Presses at x, then drags to x + dx over the next frame.
    void Drag(float x, float dx) {
        // The press needs its own frame to record the start position; only the second frame yields
        // a difference of dx.
        FeedPointer(tw.world(), {x, 100}, true);
        tw.Step(1);
        FeedPointer(tw.world(), {x + dx, 100}, true);
        tw.Step(1);
    }
};

TEST(CameraRotationKTTest, WakingPublishesItself) {
    Showroom s;
    EXPECT_EQ(CameraRotation_KT::MANGE.get(), s.pivot);
}

struct PivotDragCase {
    const char* name;
    float dx;
    float degrees;
};

class CameraRotationKTDragTest : public ::testing::TestWithParam<PivotDragCase> {};

// 50 pixels times 0.2 gives 10 degrees. prevPos ends at the last pointer position, ready for the
// next frame's difference.
TEST_P(CameraRotationKTDragTest, TurnsThePivotByAFifthOfADegreePerPixel) {
    const PivotDragCase& c = GetParam();
    Showroom s;
    s.Drag(400, c.dx);
    EXPECT_NEAR(s.PivotYaw(), c.degrees, 1e-3f);
    EXPECT_TRUE(Near(s.pivot->prevPos, Vector3(400 + c.dx, 100, 0)));
}

INSTANTIATE_TEST_SUITE_P(Drags, CameraRotationKTDragTest,
                         ::testing::Values(PivotDragCase{"Right", 50, 10}, PivotDragCase{"Left", -25, -5},
                                           PivotDragCase{"Still", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Moving from 400 to 450 and on to 475 is 75 pixels, or 15 degrees. The later jump to 100 would
// take off 75 degrees if it counted as motion, but the frame with the pointer up makes it a new
// press.
TEST(CameraRotationKTTest, APressDoesNotTurnAndAHeldPointerKeepsTurningFromWhereItWas) {
    Showroom s;
    s.Drag(400, 50);
    FeedPointer(s.tw.world(), {475, 100}, true);
    s.tw.Step(1);
    EXPECT_NEAR(s.PivotYaw(), 15, 1e-3f);
    // A new press somewhere else only takes the pointer's place.
    FeedPointer(s.tw.world(), {475, 100}, false);
    s.tw.Step(1);
    FeedPointer(s.tw.world(), {100, 100}, true);
    s.tw.Step(1);
    EXPECT_NEAR(s.PivotYaw(), 15, 1e-3f);
}

TEST(CameraRotationKTTest, LockedOnTheMainMenuThePivotStaysButTheCameraKeepsEasing) {
    Showroom s;
    s.pivot->transform().SetEulerAngles({0, 90, 0});
    s.pivot->ExitMainMenu(true);
    float gap = engine::math::Angle(s.camera->rotation(), s.pivot->transform().rotation());
    // The pointer moves 30 pixels a frame, which would turn an unlocked pivot by 6 degrees each
    // time.
    for (int frame = 0; frame < 10; ++frame) {
        FeedPointer(s.tw.world(), {400.0f + 30 * frame, 100}, true);
        s.tw.Step(1);
        const float now = engine::math::Angle(s.camera->rotation(), s.pivot->transform().rotation());
        EXPECT_LT(now, gap) << "frame " << frame;
        gap = now;
    }
    EXPECT_NEAR(s.PivotYaw(), 90, 1e-3f);

    // Released before unlocking, so that the drag below begins with a fresh press and adds only
    // its own 10 degrees to the 90.
    FeedPointer(s.tw.world(), {700, 100}, false);
    s.tw.Step(1);
    s.pivot->ExitMainMenu(false);
    s.Drag(400, 50);
    EXPECT_NEAR(s.PivotYaw(), 100, 1e-3f);
}

// At 1/60 s a frame the share is 10/60, so the first frame covers 10 of the 60 degrees. The rest
// is cut to 5/6 in each frame and is negligible after 2 s.
TEST(CameraRotationKTTest, TheCameraClosesAShareOfTheGapOfTenTimesTheFrameTime) {
    Showroom s;
    s.pivot->transform().SetEulerAngles({0, 60, 0});
    s.tw.Step(1);
    EXPECT_NEAR(YawOf(s.camera->rotation()), 60.0f * 10 / 60, 0.01f);
    s.tw.StepSeconds(2);
    EXPECT_NEAR(YawOf(s.camera->rotation()), 60, 0.01f);
}

// Three frames at 2 units make 30 degrees, so one unit is worth 5. The starting tilt tells the
// world's vertical from the object's own: the turn is multiplied on the left of the tilted
// rotation.
TEST(CameraControllerTest, TurnsAboutTheWorldVerticalByTheHorizontalPointerMotion) {
    TestWorld tw;
    CameraController* controller = nullptr;
    tw->Construct([&] {
        controller = &tw->Create<CameraController>("Turntable");
        controller->transform().SetEulerAngles({30, 0, 0});
    });
    const engine::Quaternion tilted = controller->transform().rotation();
    FeedAxis(tw.world(), "Mouse X", 2);
    tw.Step(3);
    const engine::Quaternion expected = engine::math::AngleAxis(30, engine::math::kUp) * tilted;
    EXPECT_LT(engine::math::Angle(controller->transform().rotation(), expected), 1e-2f);
    FeedAxis(tw.world(), "Mouse X", 0);
    tw.Step(3);
    EXPECT_LT(engine::math::Angle(controller->transform().rotation(), expected), 1e-2f);
}

}  // namespace
}  // namespace cameras_test
