/*
 * Builds the game's maps in test worlds and checks what other code relies on: names, bounds, the
 * AI route, the road network, movable props and the look of the ground. Each test builds its maps
 * anew and works from the MapInfo that BuildMap returns, or from the objects it left in the world.
 * The lists of maps with traffic and of ground textures are written out here, so a new map has to
 * be entered in them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/maps/GameMaps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "platform/traffic/RoadNetwork.h"
#include "platform/vehicle/WaypointContainer.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

using content::maps::MapId;

TEST(GameMapsTest, MapNamesRoundTripAndUnknownNamesAreRefused) {
    // A set drops duplicates, so two maps sharing a name would leave it short of the five expected
    // below.
    std::set<std::string_view> names;
    for (MapId id : content::maps::kAllMaps) {
        names.insert(content::maps::MapName(id));
        EXPECT_EQ(content::maps::ParseMapName(content::maps::MapName(id)), id);
    }
    EXPECT_EQ(names, (std::set<std::string_view>{"city", "snow", "desert", "stunt", "drift"}));
    // Names are matched with their case, so "City" is not "city".
    EXPECT_EQ(content::maps::ParseMapName("City"), std::nullopt);
    EXPECT_EQ(content::maps::ParseMapName(""), std::nullopt);
}

TEST(GameMapsTest, EveryMapBuildsWithoutAnErrorAndHasGroundInsideItsBounds) {
    for (MapId id : content::maps::kAllMaps) {
        SCOPED_TRACE(std::string(content::maps::MapName(id)));
        testing_support::TestWorld tw;
        const content::maps::MapInfo info = content::maps::BuildMap(tw.world(), id);
        // Two steps run before the log is read, so errors from the objects' first updates count as
        // well as those from building.
        tw.Step(2);
        for (const auto& line : tw.TakeLog()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        // The pointer checks are fatal where the pointer is used afterwards; a null would
        // otherwise crash the whole test program.
        ASSERT_NE(info.root, nullptr);
        EXPECT_EQ(info.id, id);
        ASSERT_NE(info.aiRoute, nullptr);
        EXPECT_GE(info.aiRoute->count(), 8u);
        EXPECT_LT(info.boundsMin.x, info.boundsMax.x);
        EXPECT_LT(info.boundsMin.z, info.boundsMax.z);
        EXPECT_LT(info.fallHeight, info.boundsMax.y);
        const bool hasTraffic = id == MapId::City || id == MapId::Snow || id == MapId::Desert;
        // Works both ways: the three traffic maps must have roads, and the other maps must have
        // none.
        EXPECT_EQ(info.roads != nullptr, hasTraffic);
        if (info.roads) {
            EXPECT_GT(info.roads->pointCount(), 40u);
        }
    }
}

// Traffic never meets an obstacle or a dead end, and the AI loop runs along the lanes.
TEST(GameMapsTest, RoadNetworksAreClearHaveNoDeadEndsAndTheAiLoopFollowsTheLanes) {
    for (MapId id : {MapId::City, MapId::Snow, MapId::Desert}) {
        SCOPED_TRACE(std::string(content::maps::MapName(id)));
        testing_support::TestWorld tw;
        const content::maps::MapInfo info = content::maps::BuildMap(tw.world(), id);
        const traffic::RoadNetwork& roads = *info.roads;
        for (uint32_t p = 0; p < roads.pointCount(); ++p) {
            // A point with no lane leading out would leave traffic arriving there with nowhere to
            // go.
            ASSERT_FALSE(roads.lanesFrom(p).empty()) << "dead end at point " << p;
        }
        // Nothing stands in a lane: no building, tree, lamp or wall.
        engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(tw.world());
        tw.Step();
        // The sphere hangs from 0.2 m to 2.2 m above the lane point, clear of a level road
        // surface. Unlike the placement test, this one makes no exception for colliders with a
        // rigidbody: a loose cone in a lane is a failure too.
        for (uint32_t p = 0; p < roads.pointCount(); ++p)
            for (engine::Collider* c : physics.OverlapSphere(roads.point(p) + engine::Vector3{0, 1.2f, 0}, 1.0f))
                ADD_FAILURE() << c->gameObject().name() << " stands in a lane at point " << p;
        for (size_t i = 0; i < info.aiRoute->count(); ++i) {
            // The AI route and the lanes are separate data. Each route point has to lie less than
            // 6 m from the nearest lane point, which notices when one is moved without the other.
            const engine::Vector3 at = info.aiRoute->PointAt(i);
            EXPECT_LT(glm::length(roads.point(roads.Nearest(at)) - at), 6)
                << "route point " << i << " is off the lanes";
        }
    }
}

// Props that move (cones, lamps) wait, kinematic, until a car knocks them
// over, and say so with their tag; the drift arena has its cones.
TEST(GameMapsTest, MovablePropsStandStillUntilHit) {
    for (MapId id : content::maps::kAllMaps) {
        SCOPED_TRACE(std::string(content::maps::MapName(id)));
        testing_support::TestWorld tw;
        content::maps::BuildMap(tw.world(), id);
        const std::vector<engine::Rigidbody*> bodies = tw->FindObjectsOfType<engine::Rigidbody>();
        for (const engine::Rigidbody* body : bodies) {
            // A body that is not kinematic would fall or slide from the first step, before a car
            // had touched it.
            EXPECT_TRUE(body->isKinematic()) << body->gameObject().name();
            EXPECT_EQ(body->gameObject().tag(), "RigidKine") << body->gameObject().name();
        }
        // On a map without bodies the loop above passes with nothing checked, so the arena also
        // needs a minimum number of them.
        if (id == MapId::DriftArena) {
            EXPECT_GE(bodies.size(), 30u) << "cones";
        }
    }
}

// A newcomer tells the maps apart at a glance: each has its own ground.
TEST(GameMapsTest, EveryMapHasItsOwnGround) {
    std::set<std::string> grounds;
    for (MapId id : content::maps::kAllMaps) {
        testing_support::TestWorld tw;
        const content::maps::MapInfo info = content::maps::BuildMap(tw.world(), id);
        // Found by name as a child of the map's root, so renaming or nesting that object breaks
        // this test.
        engine::Transform* ground = info.root->transform().Find("Ground");
        ASSERT_NE(ground, nullptr) << content::maps::MapName(id);
        auto* renderer = ground->gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // The texture name stands for the ground's look. Two maps with the same texture would
        // collapse into one entry and fail the comparison below.
        grounds.insert(renderer->sharedMaterial()->mainTexture());
    }
    EXPECT_EQ(grounds, (std::set<std::string>{"grass", "snow", "sand", "water", "asphalt"}));
}

}  // namespace
}  // namespace content_test
