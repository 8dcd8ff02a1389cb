/*
 * Runs the navigation HUD and the minimap in a simulated world and checks what they show. The
 * fixture builds a player, a camera and the canvas, then hands the player's transform and the
 * camera to the HUD and the minimap by reference. Tests move these objects or add markers, call
 * Step, and only then read the HUD, since its distance and arrow are brought up to date by a
 * frame. Expected angles and positions are worked out by hand from the coordinates.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/navigation/MapMarker.h"
#include "platform/navigation/Minimap.h"
#include "platform/navigation/NavigationCanvas.h"
#include "platform/navigation/NavigationHud.h"
#include "platform/traffic/RoadNetwork.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;

// The navigation canvas pointed at a player at the origin facing +Z, seen by
// a camera with the same heading.
class NavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        player = &tw->CreateGameObject("Player");
        // The lambda has run by the time Construct returns, so camera is set before it is handed
        // to the HUD below.
        tw->Construct([&] {
            auto& cam = tw->CreateGameObject("PlayerCamera");
            camera = cam.AddComponent<engine::Camera>();
        });
        parts = navigation::BuildNavigationCanvas(tw.world());
        parts.hud->playerController = engine::Ref<engine::Transform>(&player->transform());
        parts.hud->playerCamera = engine::Ref<engine::Camera>(camera);
        parts.minimap->playerTransform = engine::Ref<engine::Transform>(&player->transform());
    }
    // Kind and position are set in the same Construct call that creates the marker, so no frame
    // sees it half set up. The default kind is the one the HUD follows; pass another kind to get a
    // marker it must ignore.
    navigation::MapMarker& AddMarker(Vector3 at, navigation::MarkerKind kind = navigation::MarkerKind::Target) {
        navigation::MapMarker* marker = nullptr;
        tw->Construct([&] {
            marker = &tw->Create<navigation::MapMarker>("Marker");
            marker->kind = kind;
            marker->transform().SetPosition(at);
        });
        return *marker;
    }

    // Declared first and so destroyed last: the raw pointers and the references in parts lead to
    // objects in this world.
    testing_support::TestWorld tw;
    engine::GameObject* player = nullptr;
    engine::Camera* camera = nullptr;
    navigation::NavigationCanvasParts parts;
};

// The angle is in degrees, positive to the right of the camera's heading and negative to the left.
// The distance is measured on the ground plane, leaving out height.
struct ArrowCase {
    const char* name;
    Vector3 target;
    float cameraYaw;
    float angle;
    float distance;
};

class ArrowTest : public NavigationTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowTest, PointsAtTheTargetRelativeToTheCamera) {
    const ArrowCase& c = GetParam();
    // The 20 degree pitch is there to show that only the yaw counts: the expected angles are
    // worked out as if the camera looked level.
    camera->transform().SetRotation(engine::math::Euler(Vector3{20, c.cameraYaw, 0}));
    AddMarker(c.target);
    tw.Step();
    ASSERT_TRUE(parts.hud->hasTarget());
    EXPECT_NEAR(parts.hud->arrowAngle(), c.angle, 0.5f);
    EXPECT_NEAR(parts.hud->distance(), c.distance, 0.01f);
    const float r = parts.hud->arrowRadius;
    // The arrow sits on a circle with angle 0 at the top, so sine gives x and cosine gives y. At
    // 90 degrees it stands at (r, 0), the right-hand edge.
    const engine::Vector2 at = parts.hud->arrow->anchoredPosition();
    EXPECT_NEAR(at.x, std::sin(glm::radians(c.angle)) * r, 0.5f);
    EXPECT_NEAR(at.y, std::cos(glm::radians(c.angle)) * r, 0.5f);
    // The text rounds to the nearest metre, so 14.142 reads "14 m".
    EXPECT_EQ(parts.hud->distanceText->text(), std::to_string(static_cast<int>(std::lround(c.distance))) + " m");
}

// The angle is the target's bearing minus the camera's yaw. For BehindLeft the bearing of (-10,
// -10) is -135 and the distance is the root of 200, 14.142; for BehindATurnedCamera, 0 - 135 gives
// -135. Ahead lies 5 up, yet 40 is expected, not the 40.31 of a straight line through the air.
INSTANTIATE_TEST_SUITE_P(Directions, ArrowTest,
                         ::testing::Values(ArrowCase{"Ahead", {0, 5, 40}, 0, 0, 40},
                                           ArrowCase{"Right", {30, 0, 0}, 0, 90, 30},
                                           ArrowCase{"BehindLeft", {-10, 0, -10}, 0, -135, 14.142f},
                                           ArrowCase{"AheadOfATurnedCamera", {30, 0, 0}, 90, 0, 30},
                                           ArrowCase{"BehindATurnedCamera", {0, 0, 25}, 135, -135, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, FollowsTheNearestTargetMarkerAndHidesWithoutOne) {
    tw.Step();
    EXPECT_FALSE(parts.hud->hasTarget());
    EXPECT_FALSE(parts.hud->arrow->gameObject().activeSelf());
    auto& far = AddMarker({0, 0, 100});
    AddMarker({0, 0, 10}, navigation::MarkerKind::Coin);  // not a target
    auto& near = AddMarker({0, 0, -50});
    tw.Step();
    EXPECT_NEAR(parts.hud->distance(), 50, 0.01f);
    EXPECT_TRUE(parts.hud->distancePlate->activeSelf()) << "the distance stands on its plate";
    // Disabling the component is enough to drop a marker although its object stays active; the HUD
    // then falls back to the one at 100.
    near.SetEnabled(false);
    tw.Step();
    EXPECT_NEAR(parts.hud->distance(), 100, 0.01f);
    tw->Destroy(&far.gameObject());
    tw.Step(2);
    // The coin at 10 m is still in the world, so this also shows that a coin is not taken up when
    // the last target goes.
    EXPECT_FALSE(parts.hud->hasTarget());
    EXPECT_FALSE(parts.hud->distanceText->gameObject().activeSelf());
    EXPECT_FALSE(parts.hud->distancePlate->activeSelf()) << "no empty plate without a distance";
}

// The marker at 10 m is nearer than the goal at 70 m, so a distance of 70 can only come from the
// explicit target.
TEST_F(NavigationTest, AnExplicitTargetWinsOverMarkers) {
    AddMarker({0, 0, 10});
    auto& goal = tw->CreateGameObject("Goal");
    goal.transform().SetPosition(Vector3{0, 0, -70});
    parts.hud->target = engine::Ref<engine::Transform>(&goal.transform());
    tw.Step();
    EXPECT_NEAR(parts.hud->distance(), 70, 0.01f);
    // Straight behind may come out as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(parts.hud->arrowAngle()), 180, 0.5f);
}

TEST_F(NavigationTest, TheMinimapTurnsWithThePlayerAndHidesWhatIsOffTheMap) {
    player->transform().SetPosition(Vector3{100, 0, 100});
    player->transform().SetRotation(engine::math::Euler(Vector3{0, 90, 0}));  // facing +X
    auto& ahead = AddMarker({150, 0, 100});
    // This one is 500 m from the player and must not be counted below.
    AddMarker({100, 0, 100 + 500});
    tw.Step();
    // Pixels per metre: a point 50 m ahead lands 50 * scale above the middle of the map.
    const float scale = parts.minimap->radiusPixels / parts.minimap->metresShown;
    const engine::Vector2 at = parts.minimap->MapPosition(ahead.transform().position());
    EXPECT_NEAR(at.x, 0, 0.01f);
    EXPECT_NEAR(at.y, 50 * scale, 0.01f) << "straight ahead is up the map";
    const engine::Vector2 left = parts.minimap->MapPosition(Vector3{100, 0, 120});  // +Z is on the left
    EXPECT_NEAR(left.x, -20 * scale, 0.01f);
    EXPECT_EQ(parts.minimap->visibleMarkerCount(), 1u);
}

TEST_F(NavigationTest, TheMinimapShowsRoadsNearThePlayer) {
    traffic::RoadNetwork* roads = nullptr;
    tw->Construct([&] { roads = &tw->Create<traffic::RoadNetwork>("Roads"); });
    // The expected count includes both ends of the range: 12 points on each side and the one at
    // the origin. Leaving out the points at exactly 120 m would give 23.
    roads->AddStraight(Vector3{-400, 0, 0}, Vector3{400, 0, 0}, 10);  // 81 points
    parts.minimap->roads = engine::Ref<traffic::RoadNetwork>(roads);
    tw.Step();
    // Within 120 m of the origin: x = -120 .. 120, i.e. 25 points.
    EXPECT_EQ(parts.minimap->visibleRoadDotCount(), 25u);
}

TEST_F(NavigationTest, HidingTheCanvasStopsTheHud) {
    AddMarker({0, 0, 40});
    tw.Step();
    parts.canvas->gameObject().SetActive(false);
    // Moving the player 20 m closer while hidden would change the distance to 20 if the HUD still
    // ran; it must keep 40 until the canvas is back.
    player->transform().SetPosition(Vector3{0, 0, 20});
    tw.Step();
    EXPECT_NEAR(parts.hud->distance(), 40, 0.01f) << "still updating while hidden";
    parts.canvas->gameObject().SetActive(true);
    tw.Step();
    EXPECT_NEAR(parts.hud->distance(), 20, 0.01f);
}

}  // namespace
