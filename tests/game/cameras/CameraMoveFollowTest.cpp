/*
 * Drives a simulated car in fixed steps of 0.02 s and compares the chase camera with the resting
 * place and aim point that the rig computes for it. Straight driving must show no lag, while
 * turns, height changes and the return after a wall are damped or limited per step. The wall tests
 * sweep a probe from the aim point towards the camera, so a wall shortens the distance at once but
 * giving it back takes many steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CameraTestSupport.h"
#include "ChaseRig.h"
#include "game/cameras/CameraMove.h"

namespace cameras_test {
namespace {

using engine::Vector3;
using Rig = ChaseRig<CameraMove>;

TEST(CameraMoveFollowTest, FollowsBehindAndAboveACarDrivingStraight) {
    Rig rig;
    for (int step = 0; step < 50; ++step) {
        rig.car->Translate({0, 0, 0.2f});  // 10 m/s
        rig.Steps(1);
        // Checked on every step, not just at the end: the camera moves with the car at full speed,
        // and damping applies to heading and height alone.
        ASSERT_TRUE(Near(rig.view().position(), rig.RestingPlace(0))) << "step " << step;
    }
    EXPECT_TRUE(Near(rig.view().forward(), glm::normalize(rig.Aim() - rig.view().position())));
    EXPECT_FLOAT_EQ(rig.cam->currentDistance, 6);
    EXPECT_EQ(CameraMove::instance.get(), rig.cam);
}

TEST(CameraMoveFollowTest, TheAimPointSitsOffToTheCarsRight) {
    Rig rig([](CameraMove& c) { c.RightDefault = 1.5f; });
    rig.car->SetEulerAngles({0, 90, 0});
    rig.Steps(100);
    // Facing yaw 90, the car looks along +X and its right side points to -Z, so an offset of 1.5
    // to the right shifts the aim by (0, 0, -1.5).
    EXPECT_TRUE(Near(rig.cam->targetPosition, rig.Aim() + Vector3(0, 0, -1.5f)));
}

struct TurnCase {
    const char* name;
    float from, to;
    // Signed degrees along the shorter arc: from 0 to 270 this is -90, and from 350 to 10 it is
    // +20, not -340.
    float travel;  // the way the followed heading goes
    bool dynamic;
};

class CameraMoveTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(CameraMoveTurnTest, TheHeadingConvergesTheShorterWay) {
    const TurnCase& c = GetParam();
    Rig rig([&](CameraMove& cam) { cam.DynamicCam = c.dynamic; });
    rig.car->SetEulerAngles({0, c.from, 0});
    rig.Steps(3);
    const float start = rig.cam->currentRotationAngle;
    // The angles are compared modulo a full turn, since the followed heading may hold an
    // equivalent value such as -10 for 350. Later checks use differences from this start, so the
    // heading must run on across north without wrapping.
    ASSERT_NEAR(engine::math::DeltaAngle(start, c.from), 0, 1e-3f);

    rig.car->SetEulerAngles({0, c.to, 0});
    rig.Steps(1);
    const float share = c.dynamic ? 0.13f : 1.0f;
    // The first damped step covers 13% of the turn, so 90 degrees yields 11.7. With DynamicCam
    // off, the whole turn is made in one step.
    EXPECT_NEAR(rig.cam->currentRotationAngle - start, c.travel * share, 0.01f);
    float previous = rig.cam->currentRotationAngle;
    for (int step = 0; step < 100; ++step) {
        rig.Steps(1);
        const float moved = rig.cam->currentRotationAngle - previous;
        // The product is negative if a step goes against the expected direction, whether the turn
        // is left or right. Zero is allowed once the heading has settled.
        ASSERT_GE(moved * c.travel, 0) << "turned back at step " << step;
        previous = rig.cam->currentRotationAngle;
    }
    EXPECT_NEAR(previous - start, c.travel, 0.01f);
    EXPECT_TRUE(Near(rig.view().position(), rig.RestingPlace(c.to), 0.01f));
}

INSTANTIATE_TEST_SUITE_P(Turns, CameraMoveTurnTest,
                         ::testing::Values(TurnCase{"Right", 0, 90, 90, true},
                                           TurnCase{"LeftTheShortWay", 0, 270, -90, true},
                                           TurnCase{"ForwardAcrossNorth", 350, 10, 20, true},
                                           TurnCase{"BackAcrossNorth", 10, 350, -20, true},
                                           TurnCase{"Undamped", 0, 90, 90, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraMoveFollowTest, TheHeightFollowsWithDamping) {
    Rig rig;
    rig.Steps(3);
    const float before = rig.cam->currentHeight;
    rig.car->Translate({0, 2, 0});
    rig.Steps(1);
    // One step closes a tenth of the gap: 2 units up gives 0.2. The following 150 steps leave time
    // to close the rest.
    EXPECT_NEAR(rig.cam->currentHeight - before, 0.2f, 1e-3f);
    rig.Steps(150);
    EXPECT_NEAR(rig.cam->currentHeight - before, 2, 1e-3f);
}

TEST(CameraMoveFollowTest, FollowingThePitchRaisesTheViewWithTheCar) {
    Rig rig([](CameraMove& c) { c.isFollowPitch = true; });
    rig.car->SetEulerAngles({-20, 0, 0});  // nose up: the view tips back with the car, to -1 degree
    rig.Steps(200);
    // The view direction is built as (0, sin(angle), -1) and then normalised, so the expected
    // vector has to take the same form. At -1 degree the camera ends slightly below the aim point.
    const float rise = std::sin(-1 * engine::math::kDeg2Rad);
    const Vector3 expected = glm::normalize(Vector3(0, rise, -1));
    EXPECT_TRUE(Near(glm::normalize(rig.view().position() - rig.Aim()), expected));
}

struct FollowWallCase {
    const char* name;
    int layer;
    bool blocks;
};

class CameraMoveWallTest : public ::testing::TestWithParam<FollowWallCase> {};

// The probe is a 0.6 sphere swept from the aim point (0, 3, 0) towards the
// camera; a wall whose near face is at z = -2.9 stops its centre at z = -2.3.
TEST_P(CameraMoveWallTest, AWallPullsTheCameraInAtOnceAndItBacksOutAtDezoomSpeed) {
    const FollowWallCase& c = GetParam();
    Rig rig;
    rig.Steps(5);
    engine::GameObject& wall = MakeWall(rig.tw.world(), {0, 0, -3}, {30, 30, 0.2f}, c.layer);
    rig.Steps(1);
    // A wall on a layer the probe ignores must change nothing at all, so these cases end here and
    // skip the return phase.
    if (!c.blocks) {
        EXPECT_FLOAT_EQ(rig.cam->currentDistance, 6);
        EXPECT_TRUE(Near(rig.view().position(), rig.RestingPlace(0)));
        return;
    }
    const Vector3 along = glm::normalize(rig.RestingPlace(0) - rig.Aim());
    // The probe travels along a slanted line, so its depth of 2.3 is divided by the z share of the
    // unit direction to get the distance along that line.
    const float atWall = 2.3f / -along.z;
    EXPECT_NEAR(rig.cam->currentDistance, atWall, 0.01f);
    EXPECT_TRUE(Near(rig.view().position(), rig.Aim() + along * rig.cam->currentDistance));
    rig.Steps(10);
    EXPECT_NEAR(rig.cam->currentDistance, atWall, 0.01f) << "held while the wall stands";

    wall.SetActive(false);
    int steps = 0;
    // Each step may add at most 0.05, which is 2.5 units per second at 0.02 s. The last step can
    // be shorter because it stops at 6, so the exact amount is checked just for the steps before
    // it. The limit of 500 keeps a stuck camera from looping forever.
    while (rig.cam->currentDistance < 6 && steps < 500) {
        const float before = rig.cam->currentDistance;
        rig.Steps(1);
        ++steps;
        ASSERT_LE(rig.cam->currentDistance - before, 0.05f + 1e-4f);
        if (rig.cam->currentDistance < 6) {
            ASSERT_NEAR(rig.cam->currentDistance - before, 0.05f, 1e-4f);
        }
    }
    // A partial last step counts as a full one, hence the rounding up.
    EXPECT_EQ(steps, static_cast<int>(std::ceil((6 - atWall) / 0.05f)));
    rig.Steps(1);
    EXPECT_TRUE(Near(rig.view().position(), rig.RestingPlace(0)));
    EXPECT_TRUE(Near(rig.view().forward(), glm::normalize(rig.Aim() - rig.view().position())));
}

TEST(CameraMoveFollowTest, AWallThatMovesFurtherAwayIsFollowedOutGradually) {
    Rig rig;
    rig.Steps(5);
    engine::GameObject& wall = MakeWall(rig.tw.world(), {0, 0, -3}, {30, 30, 0.2f}, 9);
    rig.Steps(1);
    wall.transform().SetPosition({0, 0, -4});
    rig.Steps(1);  // queries see the moved wall from the next physics step
    const float near = rig.cam->currentDistance;
    const Vector3 along = glm::normalize(rig.RestingPlace(0) - rig.Aim());
    // The moved wall has its near face at z = -3.9; less the 0.6 probe radius, the centre stops at
    // 3.3.
    const float far = 3.3f / -along.z;
    rig.Steps(1);
    EXPECT_NEAR(rig.cam->currentDistance - near, 0.05f, 1e-4f);
    // A hundred steps could give back up to 5 units, so it is the wall that has to end the
    // movement.
    rig.Steps(100);
    EXPECT_NEAR(rig.cam->currentDistance, far, 0.01f) << "out to the wall, no further";
}

INSTANTIATE_TEST_SUITE_P(Layers, CameraMoveWallTest,
                         ::testing::Values(FollowWallCase{"Layer9", 9, true}, FollowWallCase{"Layer14", 14, true},
                                           FollowWallCase{"Layer15", 15, true}, FollowWallCase{"Default", 0, false},
                                           FollowWallCase{"Layer10", 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cameras_test
