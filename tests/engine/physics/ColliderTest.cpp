// Collider shapes (size, scale, centre), compound bodies kept in step with
// their colliders, the mesh collider, refused settings and reflection.

#include <cmath>
#include <functional>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/core/GameObject.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Rigidbody;

// Adds a single probe to the physics fixture: shapes are judged by where a falling ray meets them,
// not by their stored settings.
class Colliders : public PhysicsFixture {
protected:
    // Height of the first surface below `x, 50, z`, or NaN.
    float SurfaceAt(float x = 0, float z = 0) {
        // The direction has length 1, so the distance is in world units and 50 minus it is the
        // height. Surfaces at or above 50 are out of reach.
        const auto hit = physics().Raycast({x, 50, z}, {0, -1, 0});
        // NaN rather than 0, because 0 is a possible height. It also fails EXPECT_NEAR, so a
        // missed ray cannot pass as a match.
        return hit ? 50 - hit->distance : std::numeric_limits<float>::quiet_NaN();
    }
};

struct ShapeCase {
    const char* name;
    // Gets a bare object at the origin and may move, scale or add children to it.
    std::function<void(GameObject&)> build;
    Vector3 probe;  // where a ray comes down (x, z)
    float surface;  // the height it meets
};

// Each row runs as a test of its own with a fresh world, so shapes cannot get in each other's way.
class Shapes : public Colliders, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Shapes, FollowTheirSizeScaleAndCentre) {
    GameObject& go = Object("shape", {0, 0, 0});
    GetParam().build(go);
    // No step is run between building and casting, so the ray has to meet the shape as it was just
    // set up.
    EXPECT_NEAR(SurfaceAt(GetParam().probe.x, GetParam().probe.z), GetParam().surface, 1e-3f);
}

// The last argument takes the test name from the row; gtest wants these unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Colliders, Shapes,
                         ::testing::Values(ShapeCase{"Box",
                                                     [](GameObject& g) {
                                                         // A box reaches half its size from the centre: 2 / 2
                                                         // = 1.
                                                         g.AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
                                                     },
                                                     {},
                                                     1},
                                           ShapeCase{"BoxScaled",
                                                     [](GameObject& g) {
                                                         // The default box is 1 on each side, so a scale of 3
                                                         // puts the top at 1.5.
                                                         g.transform().SetLocalScale({1, 3, 1});
                                                         g.AddComponent<engine::BoxCollider>();
                                                     },
                                                     {},
                                                     1.5f},
                                           ShapeCase{"BoxUnderAScaledParent",
                                                     [](GameObject& g) {
                                                         // The parent's scale acts twice: the child's offset
                                                         // of 1 becomes 2, and its box grows to a height of
                                                         // 2. The top is at 2 + 1 = 3.
                                                         g.transform().SetLocalScale({1, 2, 1});
                                                         GameObject& child =
                                                             g.world().CreateGameObject("child", &g.transform());
                                                         child.transform().SetLocalPosition({0, 1, 0});
                                                         child.AddComponent<engine::BoxCollider>();
                                                     },
                                                     {},
                                                     3},
                                           ShapeCase{"BoxCentred",
                                                     [](GameObject& g) {
                                                         // The centre moves the shape but not the object: 1 +
                                                         // 0.5 = 1.5.
                                                         g.AddComponent<engine::BoxCollider>()->SetCenter({0, 1, 0});
                                                     },
                                                     {},
                                                     1.5f},
                                           ShapeCase{"BoxResizedAfterCreation",
                                                     [](GameObject& g) {
                                                         // The component already exists with its default size
                                                         // when this runs, so the shape has to be rebuilt: 6
                                                         // / 2 = 3.
                                                         g.AddComponent<engine::BoxCollider>()->SetSize({1, 6, 1});
                                                     },
                                                     {},
                                                     3},
                                           ShapeCase{"BoxRotated",
                                                     [](GameObject& g) {
                                                         // A quarter turn about Z stands the 4 unit side
                                                         // upright, so the top is at 2. Unrotated it would be
                                                         // 0.5.
                                                         g.transform().SetEulerAngles({0, 0, 90});
                                                         g.AddComponent<engine::BoxCollider>()->SetSize({4, 1, 1});
                                                     },
                                                     {},
                                                     2},
                                           ShapeCase{"SphereScaledByTheLargestAxis",
                                                     [](GameObject& g) {
                                                         // A sphere stays round under uneven scale by taking
                                                         // the largest factor: 0.5 * 2 = 1, although the
                                                         // scale along Y is only 0.5.
                                                         g.transform().SetLocalScale({1, 0.5f, 2});
                                                         g.AddComponent<engine::SphereCollider>();
                                                     },
                                                     {},
                                                     1},
                                           ShapeCase{"CapsuleUpright",
                                                     [](GameObject& g) {
                                                         auto* c = g.AddComponent<engine::CapsuleCollider>();
                                                         // The height counts the round ends, so the tip is at
                                                         // 4 / 2 = 2. The default direction is Y.
                                                         c->SetHeight(4);
                                                     },
                                                     {},
                                                     2},
                                           ShapeCase{"CapsuleAlongX",
                                                     [](GameObject& g) {
                                                         auto* c = g.AddComponent<engine::CapsuleCollider>();
                                                         c->SetHeight(4);
                                                         // Lying along X, the straight part ends at 2 - 0.5 =
                                                         // 1.5, which is where the ray comes down, and the
                                                         // top there is still the radius 0.5. An upright
                                                         // capsule would be missed at that spot.
                                                         c->SetDirection(0);
                                                     },
                                                     {1.5f, 0, 0},
                                                     0.5f},
                                           ShapeCase{"CapsuleShorterThanItsWidthIsASphere",
                                                     [](GameObject& g) {
                                                         auto* c = g.AddComponent<engine::CapsuleCollider>();
                                                         // The height of 0.5 is less than the width of 2,
                                                         // which leaves no straight part. The two ends merge
                                                         // into a sphere with its top at 1.
                                                         c->SetRadius(1);
                                                         c->SetHeight(0.5f);
                                                     },
                                                     {},
                                                     1},
                                           ShapeCase{"MeshQuadAtAnOffset",
                                                     [](GameObject& g) {
                                                         g.transform().SetPosition({0, 2, 0});
                                                         // The ray at (0.5, 0.5) comes down on the edge both
                                                         // triangles share, so the seam must not let it
                                                         // through. The height of 2 comes from the object's
                                                         // position, as the vertices lie at 0.
                                                         g.AddComponent<engine::MeshCollider>()->SetMesh(
                                                             {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}},
                                                             {0, 1, 2, 0, 2, 3});
                                                     },
                                                     {0.5f, 0, 0.5f},
                                                     2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Colliders, ABodyOnAMeshGroundRestsOnIt) {
    GameObject& ground = Object("ground", {0, 0, 0});
    // The same corner order as the quad above, but with the triangles wound the other way round.
    ground.AddComponent<engine::MeshCollider>()->SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                                                         {0, 2, 1, 0, 3, 2});
    engine::BoxCollider& crate = Box("crate", {0, 2, 0});
    Body(crate);
    // Enough steps for the crate to drop 1.5 units and settle. Its centre then rests half a box
    // above the ground, with 0.02 allowed for contact.
    Steps(150);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST_F(Colliders, AMeshCannotBePartOfARigidBody) {
    GameObject& go = Object("wreck", {0, 0, 0});
    // The triangle covers the origin, so the ray below would hit it if the mesh were still in the
    // simulation.
    go.AddComponent<engine::MeshCollider>()->SetMesh({{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}}, {0, 1, 2});
    Body(go.transform(), true);
    // The message names both the collider's object and the body's, which are the same one here.
    EXPECT_TRUE(
        tw.LogContains("MeshCollider on 'wreck': a concave mesh cannot be part of the rigid body "
                       "on 'wreck'; it is left out"));
    EXPECT_TRUE(std::isnan(SurfaceAt()));
}

TEST_F(Colliders, ABodysCompoundFollowsItsCollidersBeingAddedMovedResizedAndRemoved) {
    GameObject& car = Object("car", {0, 0, 0});
    // The body exists before it has any shape; the box added to the child below has to join it by
    // itself.
    Rigidbody& body = Body(car.transform(), true);
    GameObject& roof = tw->CreateGameObject("roof", &car.transform());
    auto& roofBox = *roof.AddComponent<engine::BoxCollider>();
    EXPECT_EQ(roofBox.attachedRigidbody(), &body);
    // Read without a step: adding a collider takes effect at once, and half of the default box
    // gives 0.5.
    EXPECT_NEAR(SurfaceAt(), 0.5f, 1e-3f);

    roof.transform().SetLocalPosition({0, 1, 0});
    // A moved transform is picked up by a step, while the size change further down is seen without
    // one.
    Steps(1);
    EXPECT_NEAR(SurfaceAt(), 1.5f, 1e-3f);
    roofBox.SetSize({1, 3, 1});
    // The part sits at 1 and now reaches 3 / 2 above that: 2.5.
    EXPECT_NEAR(SurfaceAt(), 2.5f, 1e-3f);
    // Moves only the parent. The roof keeps its local offset, so the surface rises by 1 to 3.5.
    car.transform().SetPosition({0, 1, 0});
    Steps(1);
    EXPECT_NEAR(SurfaceAt(), 3.5f, 1e-3f) << "parts move with their body";
    roof.SetActive(false);
    // The roof is the body's only shape, so without it the ray meets nothing.
    EXPECT_TRUE(std::isnan(SurfaceAt()));
    roof.SetActive(true);
    // Coming back must restore the moved and resized shape, not the default one.
    EXPECT_NEAR(SurfaceAt(), 3.5f, 1e-3f);

    // Moved out from under the body, the part is static where it now is.
    GameObject& yard = Object("yard", {5, 0, 0});
    // With false the local offset (0, 1, 0) is kept and the world position is not. The roof lands
    // at (5, 1, 0), and its top drops from 3.5 to 2.5 because the car's height no longer counts.
    roof.transform().SetParent(&yard.transform(), false);
    Steps(1);
    // No object above it carries a body any more.
    EXPECT_EQ(roofBox.attachedRigidbody(), nullptr);
    // The old place must be empty too, or the body would still hold a copy of the part.
    EXPECT_TRUE(std::isnan(SurfaceAt()));
    EXPECT_NEAR(SurfaceAt(5), 2.5f, 1e-3f);
}

TEST_F(Colliders, AChildWithABodyOfItsOwnKeepsItsCollidersUntilTheBodyGoes) {
    GameObject& truck = Object("truck", {0, 0, 0});
    truck.AddComponent<engine::BoxCollider>();
    Rigidbody& truckBody = Body(truck.transform(), true);
    GameObject& trailer = tw->CreateGameObject("trailer", &truck.transform());
    // Three units back keeps the two unit boxes apart, so the ray at the end can only meet the
    // trailer.
    trailer.transform().SetLocalPosition({0, 0, -3});
    auto& trailerBox = *trailer.AddComponent<engine::BoxCollider>();
    // With no body of its own, a collider belongs to the one found further up its parents.
    EXPECT_EQ(trailerBox.attachedRigidbody(), &truckBody);
    Rigidbody& trailerBody = Body(trailerBox, true);
    // The nearest body wins, so the box changes hands as soon as its own object gets one.
    EXPECT_EQ(trailerBox.attachedRigidbody(), &trailerBody);
    // The truck's own box must stay behind when the trailer's leaves.
    EXPECT_EQ(truck.GetComponent<engine::BoxCollider>()->attachedRigidbody(), &truckBody);
    world().Destroy(&trailerBody);
    // The step lets the destruction take effect before the owner is read again.
    Steps(1);
    EXPECT_EQ(trailerBox.attachedRigidbody(), &truckBody) << "back to the body above";
    // The box must also still exist in the simulation, not just name the right body.
    EXPECT_NEAR(SurfaceAt(0, -3), 0.5f, 1e-3f);
}

struct RefusalCase {
    const char* name;
    // Makes the bad call and then reads the value back, so a setter that logs but stores anyway is
    // caught.
    std::function<bool(GameObject&)> attempt;  // true when the old value was kept
    // Contains the object name 'thing', which the test below gives to the object it creates.
    const char* error;
};

class Refusals : public Colliders, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, KeepTheOldValueAndSayWhatWasWrong) {
    GameObject& go = Object("thing", {0, 0, 0});
    EXPECT_TRUE(GetParam().attempt(go));
    // Prints the whole log on failure, which shows how the actual wording differs.
    EXPECT_TRUE(tw.LogContains(GetParam().error)) << ::testing::PrintToString(tw.LogTexts());
}

// At namespace scope, so the lambdas in the table can use it without a capture.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Colliders, Refusals,
    ::testing::Values(
        RefusalCase{"NegativeBoxSize",
                    [](GameObject& g) {
                        auto* b = g.AddComponent<engine::BoxCollider>();
                        // One bad component refuses the whole vector; the two valid ones must not
                        // be stored.
                        b->SetSize({-1, 1, 1});
                        return b->size() == Vector3(1);
                    },
                    "BoxCollider on 'thing': size must be finite and not negative, got (-1, 1, 1)"},
        RefusalCase{"NegativeSphereRadius",
                    [](GameObject& g) {
                        auto* s = g.AddComponent<engine::SphereCollider>();
                        s->SetRadius(-0.5f);
                        return s->radius() == 0.5f;
                    },
                    "SphereCollider on 'thing': radius must be finite and not negative, got -0.5"},
        RefusalCase{"CapsuleHeightNotANumber",
                    [](GameObject& g) {
                        auto* c = g.AddComponent<engine::CapsuleCollider>();
                        // NaN compares false with everything, so a test for below zero would let
                        // it through; it takes a check for finite values.
                        c->SetHeight(kNaN);
                        return c->height() == 2;
                    },
                    "CapsuleCollider on 'thing': height must be finite and not negative, got nan"},
        RefusalCase{"CapsuleAxis",
                    [](GameObject& g) {
                        auto* c = g.AddComponent<engine::CapsuleCollider>();
                        // One past the last axis. The default of 1, the Y axis, must survive.
                        c->SetDirection(3);
                        return c->direction() == 1;
                    },
                    "CapsuleCollider on 'thing': direction must be 0 (X), 1 (Y) or 2 (Z), got 3"},
        RefusalCase{"MeshIndicesNotInThrees",
                    [](GameObject& g) {
                        auto* m = g.AddComponent<engine::MeshCollider>();
                        // Four indices make one triangle and one left over. The mesh is refused as
                        // a whole, so the first, complete triangle is not kept either.
                        return !m->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2, 0}) && m->triangleCount() == 0;
                    },
                    "MeshCollider on 'thing': the mesh has 4 indices; each triangle takes three"},
        RefusalCase{"MeshIndexOutOfRange",
                    [](GameObject& g) {
                        auto* m = g.AddComponent<engine::MeshCollider>();
                        // Three vertices are numbered 0 to 2, so 3 is the first number out of
                        // range. The vertex count of 0 shows that the valid vertices were not
                        // stored.
                        return !m->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}) && m->vertexCount() == 0;
                    },
                    "MeshCollider on 'thing': index 2 of the mesh refers to vertex 3, but there "
                    "are 3 vertices"},
        RefusalCase{"MassOfZero",
                    [](GameObject& g) {
                        auto* r = g.AddComponent<Rigidbody>();
                        // Zero itself is refused here, whereas sizes and drag are only refused
                        // below zero.
                        r->SetMass(0);
                        return r->mass() == 1;
                    },
                    "Rigidbody on 'thing': mass must be above 0, got 0"},
        RefusalCase{"NegativeDrag",
                    [](GameObject& g) {
                        auto* r = g.AddComponent<Rigidbody>();
                        r->SetDrag(-1);
                        return r->drag() == 0;
                    },
                    "Rigidbody on 'thing': drag must not be negative, got -1"},
        RefusalCase{"ConstraintsOutsideTheFlags",
                    [](GameObject& g) {
                        auto* r = g.AddComponent<Rigidbody>();
                        // The value 1 lies below the lowest freeze flag, 2, so it matches none of
                        // them. The cast is the only way to pass such a number.
                        r->SetConstraints(static_cast<engine::RigidbodyConstraints>(1));
                        return r->constraints() == engine::RigidbodyConstraints::None;
                    },
                    "Rigidbody on 'thing': constraints 1 has bits outside the freeze flags (2 to 64)"},
        RefusalCase{"LayerOutOfRange",
                    [](GameObject& g) {
                        // This row needs the object only to reach its world; the setting belongs
                        // to the physics world.
                        auto& p = engine::PhysicsWorld::Of(g.world());
                        p.IgnoreLayerCollision(32, 0);
                        // Layer 32 cut down to five bits would be 0, so the pair (0, 0) is the one
                        // a missing range check could have changed.
                        return !p.GetIgnoreLayerCollision(0, 0);
                    },
                    "IgnoreLayerCollision: layer 32 is outside 0..31"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Colliders, TheFieldsTheGameAndInspectorUseAreReflectedThroughTheirSetters) {
    struct Field {
        const char* type;
        const char* name;
    };
    // Types and fields are looked up by text, so renaming one in the engine shows up here and not
    // at compile time.
    for (const Field f :
         {Field{"Rigidbody", "mass"}, Field{"Rigidbody", "drag"}, Field{"Rigidbody", "angularDrag"},
          Field{"Rigidbody", "useGravity"}, Field{"Rigidbody", "isKinematic"}, Field{"Rigidbody", "velocity"},
          Field{"Rigidbody", "angularVelocity"}, Field{"BoxCollider", "isTrigger"}, Field{"BoxCollider", "center"},
          Field{"BoxCollider", "size"}, Field{"SphereCollider", "radius"}, Field{"CapsuleCollider", "radius"},
          Field{"CapsuleCollider", "height"}}) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(f.type);
        // Stops the test when the type is missing, because the next line goes through the pointer.
        ASSERT_NE(type, nullptr) << f.type;
        EXPECT_NE(type->FindField(f.name), nullptr) << f.type << "." << f.name;
    }
    engine::BoxCollider& box = Box("box", {0, 0, 0});
    const engine::TypeInfo& type = box.GetType();
    // Goes through the field's setter, so the shape is rebuilt as with SetSize. A height of 4 puts
    // the top at 2, seen without a step.
    EXPECT_EQ(type.FindField("size")->set(box, engine::Value(Vector3(1, 4, 1))), "");
    EXPECT_NEAR(SurfaceAt(), 2, 1e-3f) << "the simulation saw the new size";
    Rigidbody& body = Body(box);
    // Set through reflection before any step, so the body has had no chance to start falling.
    EXPECT_EQ(body.GetType().FindField("isKinematic")->set(body, engine::Value(true)), "");
    Steps(10);
    // Compared exactly: a body that is not simulated has no drift, and even a tiny fall would
    // show.
    EXPECT_EQ(box.transform().position(), Vector3(0)) << "kinematic: it does not fall";
}

}  // namespace
}  // namespace physics_test
