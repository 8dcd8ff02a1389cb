// Ray and sphere casts, RaycastAll and OverlapSphere against layer masks.

#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace physics_test {
namespace {

using engine::LayerBit;
using engine::QueryTriggers;

// Along +X from the origin: a trigger at 3, a box at 5 (layer 1), a box at
// 10 (layer 2) and a body at 15 (layer 3); each 1 m wide.
class Queries : public PhysicsFixture {
protected:
    // With a width of 1 the faces towards the origin lie at x = 2.5, 4.5, 9.5 and 14.5, the
    // numbers the cases below use. The body has gravity off, so it stays on the ray in tests that
    // run steps.
    Queries() {
        Box("trigger", {3, 0, 0}, Vector3(1), true, 1);
        Box("near", {5, 0, 0}, Vector3(1), false, 1);
        Box("far", {10, 0, 0}, Vector3(1), false, 2);
        Body(Box("body", {15, 0, 0}, Vector3(1), false, 3), false, false);
    }
};

struct CastCase {
    const char* name;
    float maxDistance;
    engine::LayerMask mask;
    QueryTriggers triggers;
    const char* expected;  // nullptr: no hit
    float faceX;           // the face the hit lies on
};

// Each CastCase gets a fresh scene and is tried twice in it, as a ray and as a sphere, against the
// same expected face.
class Casts : public Queries, public ::testing::WithParamInterface<CastCase> {};

TEST_P(Casts, FindTheNearestHitWithinTheDistanceOnTheMaskedLayers) {
    const CastCase& c = GetParam();
    constexpr float kRadius = 0.25f;
    for (const bool sphere : {false, true}) {
        SCOPED_TRACE(sphere ? "sphere cast" : "ray cast");
        const Vector3 origin{0, 0, 0}, direction{1, 0, 0};
        // A sphere stops one radius short of the face, so it needs that much less reach.
        const float reach = c.maxDistance - (sphere ? kRadius : 0);
        const auto hit = sphere ? physics().SphereCast(origin, kRadius, direction, reach, c.mask, c.triggers)
                                : physics().Raycast(origin, direction, reach, c.mask, c.triggers);
        if (!c.expected) {
            // The message is built only when the expectation fails, which is when there is a hit
            // to read the name from.
            EXPECT_FALSE(hit) << hit->collider->name();
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->name(), c.expected);
        // The distance is how far the centre travels: for "near" it is 4.5 for the ray and 4.5 -
        // 0.25 = 4.25 for the sphere. The contact point is on the face at 4.5 for both.
        EXPECT_NEAR(hit->distance, c.faceX - (sphere ? kRadius : 0), 1e-3f);
        EXPECT_NEAR(hit->point.x, c.faceX, 1e-3f);
        EXPECT_NEAR(hit->normal.x, -1, 1e-3f);
    }
}

// The two reach cases bracket the face at 4.5 by 0.05 on either side; for the sphere that makes
// reaches of 4.3 and 4.2 around a needed 4.25. A reach of 9 ends before the far box at 9.5.
// MaskSkipsTheNearest asks for triggers too, yet the trigger is on layer 1 and so the mask drops
// it along with the near box.
INSTANTIATE_TEST_SUITE_P(
    Queries, Casts,
    ::testing::Values(
        CastCase{"Nearest", engine::kInfiniteDistance, engine::kAllLayers, QueryTriggers::Ignore, "near", 4.5f},
        CastCase{"TriggerOnRequest", engine::kInfiniteDistance, engine::kAllLayers, QueryTriggers::Collide, "trigger",
                 2.5f},
        CastCase{"JustWithinReach", 4.55f, engine::kAllLayers, QueryTriggers::Ignore, "near", 4.5f},
        CastCase{"MissBeyondReach", 4.45f, engine::kAllLayers, QueryTriggers::Ignore, nullptr, 0},
        CastCase{"MaskSkipsTheNearest", engine::kInfiniteDistance, LayerBit(2) | LayerBit(3), QueryTriggers::Collide,
                 "far", 9.5f},
        CastCase{"MaskSkipsTheNearestWithinReach", 9, LayerBit(2), QueryTriggers::Ignore, nullptr, 0},
        CastCase{"BodyOnItsLayer", engine::kInfiniteDistance, LayerBit(3), QueryTriggers::Ignore, "body", 14.5f},
        CastCase{"NoLayerHit", engine::kInfiniteDistance, LayerBit(7), QueryTriggers::Collide, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, AHitNamesTheRigidBodyAndItsTransform) {
    // The mask lets the ray through both static boxes to the one collider that has a Rigidbody.
    const auto hit = physics().Raycast({0, 0, 0}, {1, 0, 0}, engine::kInfiniteDistance, LayerBit(3));
    ASSERT_TRUE(hit);
    ASSERT_TRUE(hit->rigidbody);
    EXPECT_EQ(hit->transform.get(), &hit->rigidbody->transform());
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {1, 0, 0})->rigidbody) << "the nearest box is static";
}

TEST_F(Queries, RaycastAllListsEachColliderOnceNearestFirst) {
    auto names = [](const std::vector<engine::RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->name());
        return out;
    };
    EXPECT_EQ(names(physics().RaycastAll({0, 0, 0}, {1, 0, 0})), (std::vector<std::string>{"near", "far", "body"}));
    // Cast backwards from x = 20, a reach of 12 ends at x = 8. It meets the body at 15.5 and the
    // far box at 10.5, while the near box ends at 5.5, out of reach. The order follows the ray,
    // not the order of creation.
    EXPECT_EQ(names(physics().RaycastAll({20, 0, 0}, {-1, 0, 0}, 12, engine::kAllLayers, QueryTriggers::Collide)),
              (std::vector<std::string>{"body", "far"}));
    EXPECT_EQ(names(physics().RaycastAll({0, 0, 0}, {1, 0, 0}, 100, LayerBit(1), QueryTriggers::Collide)),
              (std::vector<std::string>{"trigger", "near"}));
}

TEST_F(Queries, OverlapSphereFindsWhatItTouchesOnTheMaskedLayers) {
    // Sorting the names keeps the checks independent of the order in which OverlapSphere lists its
    // finds.
    auto names = [](std::vector<engine::Collider*> found) {
        std::vector<std::string> out;
        for (auto* c : found) out.push_back(c->name());
        std::sort(out.begin(), out.end());
        return out;
    };
    using Names = std::vector<std::string>;
    // This sphere lies wholly inside the box and crosses none of its faces, and must still count
    // as touching.
    EXPECT_EQ(names(physics().OverlapSphere({5, 0, 0}, 0.1f)), Names{"near"});
    // The sphere spans x = 2.4 to 5.6, so it reaches into both the trigger, which ends at 3.5, and
    // the near box, which starts at 4.5. Only the trigger setting tells this call from the next.
    EXPECT_EQ(names(physics().OverlapSphere({4, 0, 0}, 1.6f)), Names{"near"}) << "triggers left out";
    EXPECT_EQ(names(physics().OverlapSphere({4, 0, 0}, 1.6f, engine::kAllLayers, QueryTriggers::Collide)),
              (Names{"near", "trigger"}));
    // The span of 5.6 to 9.4 leaves a gap of 0.1 to the box faces at 5.5 and 9.5.
    EXPECT_EQ(names(physics().OverlapSphere({7.5f, 0, 0}, 1.9f)), Names{}) << "clear of both boxes";
    // The span of 9.5 to 15.5 takes in part of the far box as well, so the mask is what leaves the
    // body alone in the result.
    EXPECT_EQ(names(physics().OverlapSphere({12.5f, 0, 0}, 3, LayerBit(3))), Names{"body"});
}

TEST_F(Queries, DegenerateQueriesFindNothingAndABadRadiusIsNamed) {
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(physics().Raycast({0, 0, 0}, {1, 0, 0}, 0));
    EXPECT_TRUE(physics().RaycastAll({0, 0, 0}, {1, 0, 0}, -1).empty());
    // A zero direction or a reach of zero or less is answered without a complaint about the
    // radius. This check has to precede the negative radii below, whose messages contain the word.
    EXPECT_FALSE(tw.LogContains("radius"));
    EXPECT_FALSE(physics().SphereCast({0, 0, 0}, -1, {1, 0, 0}));
    EXPECT_TRUE(tw.LogContains("SphereCast: the radius must be a number of at least 0, got -1"));
    // The centre is inside the near box, so the empty result comes from the radius and not from
    // empty space.
    EXPECT_TRUE(physics().OverlapSphere({5, 0, 0}, -2).empty());
    EXPECT_TRUE(tw.LogContains("OverlapSphere: the radius must be a number of at least 0, got -2"));
}

TEST_F(Queries, CastsPassOutOfWhatTheyStartIn) {
    // The cast starts at the centre of the near box, which is passed over in favour of the next
    // collider along the ray.
    EXPECT_EQ(physics().Raycast({5, 0, 0}, {1, 0, 0})->collider->name(), "far");
    EXPECT_EQ(physics().SphereCast({5, 0, 0}, 0.25f, {1, 0, 0})->collider->name(), "far");
    Sphere("ball", {0, 0, 30});
    // The ball is the only thing on this line, so a hit could only be its far side seen from
    // within.
    EXPECT_FALSE(physics().Raycast({0, 0, 30}, {0, 0, 1}));
}

TEST_F(Queries, NormalsFaceTheRayOnTiltedAndRoundShapes) {
    engine::BoxCollider& slope = Box("slope", {0, 0, -30}, {4, 1, 4});
    // Turning the up vector by 30 degrees about Z gives (-sin 30, cos 30, 0), the normal expected
    // below.
    slope.transform().SetEulerAngles({0, 0, 30});
    Sphere("ball", {0, 0, 30}, 2);
    // The slope was turned after it was built, so a step brings the physics side up to date before
    // the cast.
    Steps(1);
    const auto onSlope = physics().Raycast({0, 10, -30}, {0, -1, 0});
    ASSERT_TRUE(onSlope);
    EXPECT_NEAR(glm::distance(onSlope->normal, Vector3(-0.5f, std::sqrt(3.0f) / 2, 0)), 0, 1e-4f);
    // At 1 m from the axis of a ball of radius 2 the surface is sqrt(4 - 1) = sqrt(3) high. The
    // normal is that offset divided by the radius: (1, sqrt(3), 0) / 2.
    const auto onBall = physics().Raycast({1, 10, 30}, {0, -1, 0});
    ASSERT_TRUE(onBall);
    EXPECT_NEAR(glm::distance(onBall->point, Vector3(1, std::sqrt(3.0f), 30)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(onBall->normal, Vector3(0.5f, std::sqrt(3.0f) / 2, 0)), 0, 1e-4f);
}

TEST_F(Queries, AMovedStaticColliderIsFoundWhereItWentAfterASyncOrAStep) {
    engine::GameObject& near = *world().Find("near");
    near.transform().SetPosition({5, 10, 0});
    // Lifted to y = 10 the box is off the ray, so the far one is found. The second move is picked
    // up by a step instead: a centre at x = 7 puts the face at 6.5.
    physics().SyncTransforms();
    EXPECT_EQ(physics().Raycast({0, 0, 0}, {1, 0, 0})->collider->name(), "far");
    near.transform().SetPosition({7, 0, 0});
    Steps(1);
    EXPECT_NEAR(physics().Raycast({0, 0, 0}, {1, 0, 0})->distance, 6.5f, 1e-3f);
}

TEST_F(Queries, PartsOfOneBodyAreMaskedByTheirOwnLayers) {
    engine::GameObject& car = Object("car", {0, 0, 20});
    tw->Construct([&] {
        engine::GameObject& front = tw->CreateGameObject("front", &car.transform());
        front.SetLayer(4);
        front.AddComponent<engine::BoxCollider>();
        engine::GameObject& back = tw->CreateGameObject("back", &car.transform());
        back.SetLayer(5);
        back.transform().SetLocalPosition({0, 0, 2});
        back.AddComponent<engine::BoxCollider>();
    });
    // The car has no collider of its own; the body goes on the parent of both parts, whose centres
    // are at z = 20 and 22.
    Body(car.transform(), false, false);
    const Vector3 origin{0, 0, 15}, along{0, 0, 1};
    EXPECT_EQ(physics().Raycast(origin, along, 100, LayerBit(4))->collider->name(), "front");
    // The front part stands in the way on layer 4, so the ray must pass one collider of a body and
    // still hit another.
    EXPECT_EQ(physics().Raycast(origin, along, 100, LayerBit(5))->collider->name(), "back");
    EXPECT_EQ(physics().SphereCast(origin, 0.2f, along, 100, LayerBit(5))->collider->name(), "back");
    // With a radius of 1.2 around z = 21 the sphere covers the centres of both parts, so a count
    // of one is the work of the mask.
    EXPECT_EQ(physics().OverlapSphere({0, 0, 21}, 1.2f, LayerBit(5)).size(), 1u);
}

TEST_F(Queries, TheStaticFrontQueriesTheCurrentWorld) {
    // The static calls take no world, so they test this scene only while it is the current one.
    ASSERT_EQ(engine::World::Current(), &world());
    const auto hit = engine::Physics::Raycast({0, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "near");
    engine::Physics::IgnoreLayerCollision(1, 2);
    // The layers are given in the opposite order to show that the ignored pair has no direction.
    EXPECT_TRUE(physics().GetIgnoreLayerCollision(2, 1));
}

}  // namespace
}  // namespace physics_test
