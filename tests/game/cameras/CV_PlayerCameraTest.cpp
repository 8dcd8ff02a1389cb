/*
 * Places an on-foot camera behind a stationary player, feeds look axes and steps the world until
 * the smoothed values settle. The shared rig builds player and camera together and measures how
 * far the camera sits from its pivot, which the distance and wall tests both rely on. The tables
 * cover pitch limits, closing in when looking up, walls selected by layer mask and the sideways or
 * vertical sway of the pivot. The last tests cover a target without a body and no target at all,
 * where the camera must stay put.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CameraTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/cameras/CV_PlayerCamera.h"
#include "support/TestWorld.h"

namespace cameras_test {
namespace {

using engine::Vector3;
using testing_support::TestWorld;

constexpr int kWallLayer = 9;
constexpr const char* kNoBody =
    "CV_PlayerCamera on 'TPS Camera': target 'Player' has no Rigidbody; the camera stays still";

// The on-foot camera behind a walking player standing at the origin.
struct OnFoot {
    TestWorld tw;
    engine::Transform* player = nullptr;
    CV_PlayerCamera* cam = nullptr;

    // Builds player and camera inside one Construct call. The body is kinematic so that gravity
    // does not pull the player away from the origin during long runs. The configure callback runs
    // last, so it can override the rotation, the target and the tuning values set before it.
    explicit OnFoot(Vector3 cameraEuler = {0, 0, 0}, bool withBody = true,
                    const std::function<void(CV_PlayerCamera&)>& configure = {}) {
        tw->Construct([&] {
            engine::GameObject& walker = tw->CreateGameObject("Player");
            if (withBody) walker.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            player = &walker.transform();
            cam = &tw->Create<CV_PlayerCamera>("TPS Camera");
            cam->transform().SetEulerAngles(cameraEuler);
            cam->target = player;
            if (configure) configure(*cam);
        });
    }
    // Distance from the pivot to the camera along the view, less the lens offset.
    float Reach() const {
        // The camera position is pivot plus view distance plus a lens shift, and that shift turns
        // with the camera. Removing it in the camera's own rotation leaves the pure distance,
        // where the pivot is the player position plus the current, possibly swaying, targetPos.
        const engine::Transform& t = cam->transform();
        const Vector3 lens = t.rotation() * Vector3(cam->targetOffset.x, 0, 0.1f);
        return glm::length(t.position() - lens - (player->position() + cam->targetPos));
    }
};

TEST(CV_PlayerCameraTest, StartsFromTheCamerasOwnYawAndSignedPitch) {
    // A pitch of -10 describes the same rotation as 350, but 350 would lie outside the -40 to 60
    // range the limit tests expect, so the signed form matters here.
    OnFoot f({-10, 200, 0});
    f.tw.Step(1);
    EXPECT_NEAR(f.cam->x, 200, 1e-3f);
    EXPECT_NEAR(f.cam->y, -10, 1e-3f);
}

TEST(CV_PlayerCameraTest, LookInputTurnsTheYawThreeDegreesAFrame) {
    OnFoot f;
    f.tw.Step(1);
    const float start = f.cam->x;
    FeedAxis(f.tw.world(), "Camera X", 1);
    f.tw.Step(10);
    // Ten frames at 3 degrees each give 30. The raw yaw x moves at once, while xSmooth trails it,
    // hence the two seconds without input before the smoothed value and the real rotation are
    // compared.
    EXPECT_NEAR(f.cam->x - start, 30, 1e-3f);
    FeedAxis(f.tw.world(), "Camera X", 0);
    f.tw.StepSeconds(2);
    EXPECT_NEAR(f.cam->xSmooth, f.cam->x, 0.01f);
    EXPECT_NEAR(YawOf(f.cam->transform().rotation()), 30, 0.05f);
    // Straight behind the player at the new heading.
    const Vector3 back = glm::normalize(f.cam->transform().position() - f.player->position());
    EXPECT_TRUE(Near(back, engine::math::Euler(0, 30, 0) * -engine::math::kForward, 0.01f));
}

struct PitchCase {
    const char* name;
    float lookY;
    float limit;
};

class CV_PlayerCameraPitchTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(CV_PlayerCameraPitchTest, ThePitchStopsAtItsLimit) {
    const PitchCase& c = GetParam();
    OnFoot f;
    FeedAxis(f.tw.world(), "Camera Y", c.lookY);
    // Sixty frames of full input are enough to run into either limit from level. The sign is
    // inverted: positive look input lowers y towards -40, which is looking up, and negative input
    // raises it towards 60.
    f.tw.Step(60);
    EXPECT_FLOAT_EQ(f.cam->y, c.limit);
}

INSTANTIATE_TEST_SUITE_P(Limits, CV_PlayerCameraPitchTest,
                         ::testing::Values(PitchCase{"Up", 1, -40}, PitchCase{"Down", -1, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DistanceCase {
    const char* name;
    float pitch;
    // Looking up takes one unit off per 30 degrees: -30 gives 2.5 - 1 = 1.5. A start of -60 is
    // first held at -40, which gives 2.5 - 1.333, about 1.167. Level and downward pitches keep the
    // full 2.5.
    float settled;  // with cameraDistance 2.5
};

class CV_PlayerCameraDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(CV_PlayerCameraDistanceTest, LookingUpBringsTheCameraCloser) {
    const DistanceCase& c = GetParam();
    OnFoot f({c.pitch, 0, 0});
    f.tw.StepSeconds(3);
    EXPECT_NEAR(f.cam->distance, c.settled, 1e-3f);
    EXPECT_NEAR(f.Reach(), c.settled, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Pitches, CV_PlayerCameraDistanceTest,
                         ::testing::Values(DistanceCase{"LookingUp30", -30, 1.5f},
                                           DistanceCase{"LookingUpPastTheLimit", -60, 2.5f - 40.0f / 30},
                                           DistanceCase{"Level", 0, 2.5f}, DistanceCase{"LookingDown", 20, 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CV_PlayerCameraTest, TheDistanceStartsFarAndClosesIn) {
    OnFoot f;
    f.tw.Step(1);
    // After one frame the distance must already be below 10 but not yet at its goal, so it is
    // eased in rather than set.
    EXPECT_GT(f.cam->distance, 2.5f);
    EXPECT_LT(f.cam->distance, 10.0f);
}

struct WallCase {
    const char* name;
    int wallLayer;
    int mask;
    float reach;
};

class CV_PlayerCameraWallTest : public ::testing::TestWithParam<WallCase> {};

// A wall behind the player whose near face is 1.4 away.
TEST_P(CV_PlayerCameraWallTest, AWallOnTheMaskShortensTheReach) {
    const WallCase& c = GetParam();
    // The mask holds one bit per layer, so 1 << 9 selects layer 9 and 0 selects none. The wall is
    // centred at z = -1.5 and 0.2 thick, which puts its near face at -1.4; if the mask skips it,
    // the reach stays at 2.5.
    OnFoot f({0, 0, 0}, true, [&](CV_PlayerCamera& cam) { cam.lineOfSightMask = c.mask; });
    MakeWall(f.tw.world(), {0, 0, -1.5f}, {10, 10, 0.2f}, c.wallLayer);
    f.tw.StepSeconds(3);
    EXPECT_NEAR(f.Reach(), c.reach, 1e-3f);
    // Asking the line-of-sight method directly must agree with the reach the camera settled at.
    EXPECT_NEAR(f.cam->AdjustLineOfSight(f.player->position(), -engine::math::kForward), c.reach, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Walls, CV_PlayerCameraWallTest,
                         ::testing::Values(WallCase{"Blocking", kWallLayer, 1 << kWallLayer, 1.4f},
                                           WallCase{"OtherLayer", kWallLayer + 1, 1 << kWallLayer, 2.5f},
                                           WallCase{"NoMask", kWallLayer, 0, 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SwayCase {
    const char* name;
    const char* axis;
    float look;
    Vector3 sway;  // with the camera facing +Z
};

class CV_PlayerCameraSwayTest : public ::testing::TestWithParam<SwayCase> {};

// Without turning (speeds 0), look input only sways the pivot.
TEST_P(CV_PlayerCameraSwayTest, FastLookSwaysThePivotWithinItsBounds) {
    const SwayCase& c = GetParam();
    // Zero turn speeds keep the camera facing +Z, so the sway can be compared in world axes. The
    // fixed targetOffset gives the pivot a known resting point of 1.6 above the player.
    OnFoot f({0, 0, 0}, true, [](CV_PlayerCamera& cam) {
        cam.xSpeed = 0;
        cam.ySpeed = 0;
        cam.targetOffset = {0, 1.6f, 0};
    });
    FeedAxis(f.tw.world(), c.axis, c.look);
    f.tw.StepSeconds(2);
    EXPECT_TRUE(Near(f.cam->targetPos, c.sway + Vector3(0, 1.6f, 0)));
    FeedAxis(f.tw.world(), c.axis, 0);
    f.tw.StepSeconds(2);
    EXPECT_TRUE(Near(f.cam->targetPos, Vector3(0, 1.6f, 0)));
}

// The horizontal sway is 0.2 for an input of 1, but an input of 3 gives 0.4 rather than 0.6, which
// shows the bound. Vertically the sign flips, and -5 stops at 0.2.
INSTANTIATE_TEST_SUITE_P(Sways, CV_PlayerCameraSwayTest,
                         ::testing::Values(SwayCase{"Right", "Camera X", 1, {0.2f, 0, 0}},
                                           SwayCase{"RightFast", "Camera X", 3, {0.4f, 0, 0}},
                                           SwayCase{"Left", "Camera X", -1, {-0.2f, 0, 0}},
                                           SwayCase{"Up", "Camera Y", 0.5f, {0, -0.1f, 0}},
                                           SwayCase{"DownFast", "Camera Y", -5, {0, 0.2f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CV_PlayerCameraTest, ATargetWithoutARigidbodyLogsOneErrorAndLeavesTheCameraStill) {
    OnFoot f({0, 0, 0}, false);
    const Vector3 start = f.cam->transform().position();
    FeedAxis(f.tw.world(), "Camera X", 1);
    f.tw.Step(30);
    // The named message is counted first because TakeLog empties the log. The size check then
    // proves that thirty frames logged this one line and nothing else.
    EXPECT_EQ(f.tw.LogCount(kNoBody), 1u);
    EXPECT_EQ(f.tw.TakeLog().size(), 1u);
    EXPECT_EQ(f.cam->transform().position(), start);

    // A body added later must be noticed without a restart, so the missing one cannot be
    // remembered as permanent.
    f.player->gameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    f.tw.Step(30);
    EXPECT_NE(f.cam->transform().position(), start);
    EXPECT_TRUE(f.tw.TakeLog().empty());
}

TEST(CV_PlayerCameraTest, WithoutATargetNothingMoves) {
    OnFoot f;
    f.cam->target = nullptr;
    const Vector3 start = f.cam->transform().position();
    FeedAxis(f.tw.world(), "Camera X", 1);
    f.tw.Step(10);
    EXPECT_EQ(f.cam->transform().position(), start);
    EXPECT_EQ(f.cam->CameraMotion(3, 40), 0);
}

}  // namespace
}  // namespace cameras_test
