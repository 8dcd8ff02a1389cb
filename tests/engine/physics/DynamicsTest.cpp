// Rigid body motion: gravity, resting, drag, forces, constraints, kinematic
// bodies, bodies added and removed at run time, sleep and the time scale.

#include <cmath>
#include <functional>
#include <optional>

#include "PhysicsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::RigidbodyConstraints;

// The time one Steps(1) advances the simulation. The closed formulas below hold only while it
// equals the engine's fixed step.
constexpr float kDt = 0.02f;
// A magnitude, so expected falling speeds negate it. It must match the engine's default gravity.
constexpr float kG = 9.81f;

class Dynamics : public PhysicsFixture {};

// First compares ten steps of free fall with the integrator's exact sum, then checks that the
// landed crate neither sinks, bounces, slides nor tilts.
TEST_F(Dynamics, AFallingBodyFollowsGravityThenRestsOnAStaticBoxWithoutJitter) {
    Ground();
    engine::BoxCollider& crate = Box("crate", {0, 3, 0});
    Rigidbody& body = Body(crate);
    Steps(10);
    // Semi-implicit Euler: v_n = -g n dt, y_n = y0 - g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(body.velocity().y, -kG * 10 * kDt, 1e-4f);
    // 55 is 10 * 11 / 2, so the crate has fallen 9.81 * 0.0004 * 55 = 0.2158. The continuous
    // formula would give 0.1962, far outside the tolerance, so this pins the integration order.
    EXPECT_NEAR(crate.transform().position().y, 3 - kG * kDt * kDt * 55, 1e-4f);

    // Three seconds: about 0.7 to fall, the rest to settle before the measuring starts.
    Steps(150);
    // Start values beyond any real height, so the first sample replaces both.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 50; ++i) {
        Steps(1);
        lowest = std::min(lowest, crate.transform().position().y);
        highest = std::max(highest, crate.transform().position().y);
        EXPECT_LT(glm::length(body.velocity()), 1e-3f);
    }
    EXPECT_NEAR(lowest, 0.5f, 0.01f) << "the crate's half height above the top of the ground";
    EXPECT_LT(highest - lowest, 1e-4f) << "no jitter once settled";
    EXPECT_NEAR(crate.transform().position().x, 0, 1e-3f);
    EXPECT_NEAR(engine::math::Angle(crate.transform().rotation(), engine::Quaternion(1, 0, 0, 0)), 0, 0.1f);
}

// The crates start 0.05 apart, at 0.5, 1.55, 2.6 and 3.65, and must close up to 0.5, 1.5, 2.5 and
// 3.5. The top one therefore drops 0.15 onto the others, a mild test of the whole stack.
TEST_F(Dynamics, AStackOfCratesSettlesAndStays) {
    Ground();
    std::vector<engine::Transform*> crates;
    for (int level = 0; level < 4; ++level) {
        engine::BoxCollider& crate = Box("crate", {0, 0.5f + level * 1.05f, 0});
        Body(crate);
        crates.push_back(&crate.transform());
    }
    Steps(300);
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        EXPECT_NEAR(crates[level]->position().y, 0.5f + level, 0.02f);
        // The height is replaced by 0, so the length is the sideways drift alone.
        EXPECT_NEAR(glm::length(Vector3(crates[level]->position().x, 0, crates[level]->position().z)), 0, 0.01f);
    }
}

struct DragCase {
    float drag;
    float angularDrag;
};

class DragRule : public PhysicsFixture, public ::testing::WithParamInterface<DragCase> {};

// No other force acts along x or about y, so each of the ten steps multiplies the speed by the
// same factor. With a drag of 50 that is 1 / (1 + 50 * 0.02) = 0.5, leaving 10 / 1024 or about
// 0.0098. A factor of 1 - drag * dt would give zero here.
TEST_P(DragRule, ScalesVelocityByOneOverOnePlusDragTimesDtEachStep) {
    engine::SphereCollider& ball = Sphere("ball", {0, 0, 0});
    Rigidbody& body = Body(ball, false, false);
    body.SetDrag(GetParam().drag);
    body.SetAngularDrag(GetParam().angularDrag);
    body.SetVelocity({10, 0, 0});
    body.SetAngularVelocity({0, 5, 0});
    Steps(10);
    // The exponent is the number of steps above; change both together.
    const float linear = std::pow(1 / (1 + GetParam().drag * kDt), 10.0f);
    const float angular = std::pow(1 / (1 + GetParam().angularDrag * kDt), 10.0f);
    EXPECT_NEAR(body.velocity().x, 10 * linear, 1e-4f);
    EXPECT_NEAR(body.angularVelocity().y, 5 * angular, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Dynamics, DragRule,
                         ::testing::Values(DragCase{0, 0}, DragCase{0.05f, 0.05f}, DragCase{0.7f, 0}, DragCase{50, 2}));

// The expected values are for the ball set up in the test, with mass 2 and inertia 0.2, and for a
// single step.
struct ForceCase {
    const char* name;
    std::function<void(Rigidbody&)> apply;
    float linear;   // x velocity after one step
    float angular;  // y angular velocity after one step
};

class ForceModes : public PhysicsFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheirUnitsSay) {
    // A sphere of mass 2 and radius 0.5: inertia 0.4 m r^2 = 0.2.
    engine::SphereCollider& ball = Sphere("ball", {0, 0, 0});
    Rigidbody& body = Body(ball, false, false);
    // Set before the force is applied, since both the mass and the inertia that follows from it
    // divide the push.
    body.SetMass(2);
    // Any angular drag would scale the spin and spoil the exact comparison.
    body.SetAngularDrag(0);
    GetParam().apply(body);
    Steps(1);
    EXPECT_NEAR(body.velocity().x, GetParam().linear, 1e-4f);
    EXPECT_NEAR(body.angularVelocity().y, GetParam().angular, 1e-4f);
}

// Force and Acceleration are spread over the step and so carry a factor dt; Impulse and
// VelocityChange are not. Force and Impulse divide by mass or inertia, the other two ignore it. A
// push of 10 thus gives 0.1, 0.2, 5 and 10 m/s in the order of the first four rows.
INSTANTIATE_TEST_SUITE_P(
    Dynamics, ForceModes,
    ::testing::Values(ForceCase{"Force",
                                [](Rigidbody& b) {
                                    b.AddForce({10, 0, 0});
                                },
                                10 / 2.0f * kDt, 0},
                      ForceCase{"Acceleration",
                                [](Rigidbody& b) {
                                    b.AddForce({10, 0, 0}, ForceMode::Acceleration);
                                },
                                10 * kDt, 0},
                      ForceCase{"Impulse",
                                [](Rigidbody& b) {
                                    b.AddForce({10, 0, 0}, ForceMode::Impulse);
                                },
                                5, 0},
                      ForceCase{"VelocityChange",
                                [](Rigidbody& b) {
                                    b.AddForce({10, 0, 0}, ForceMode::VelocityChange);
                                },
                                10, 0},
                      ForceCase{"RelativeForceTurnsWithTheBody",
                                [](Rigidbody& b) {
                                    // The turn must come first: the relative force is converted
                                    // with the rotation the body has at the call, with no step in
                                    // between.
                                    b.transform().SetEulerAngles({0, 90, 0});  // local Z is world X
                                    b.AddRelativeForce({0, 0, 10}, ForceMode::Impulse);
                                },
                                5, 0},
                      ForceCase{"Torque",
                                [](Rigidbody& b) {
                                    b.AddTorque({0, 1, 0});
                                },
                                0, 1 / 0.2f * kDt},
                      ForceCase{"TorqueAcceleration",
                                [](Rigidbody& b) {
                                    b.AddTorque({0, 1, 0}, ForceMode::Acceleration);
                                },
                                0, kDt},
                      ForceCase{"TorqueImpulse",
                                [](Rigidbody& b) {
                                    b.AddTorque({0, 1, 0}, ForceMode::Impulse);
                                },
                                0, 5},
                      ForceCase{"TorqueVelocityChange",
                                [](Rigidbody& b) {
                                    b.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
                                },
                                0, 1},
                      // An impulse along Z at one metre along X: pushes and turns about Y.
                      ForceCase{"ImpulseOffCentre",
                                [](Rigidbody& b) {
                                    // The lever is (0, 0, 1) and the push (-1, 0, 0), so their
                                    // cross product is (0, -1, 0). Divided by the inertia of 0.2
                                    // this gives a spin of -5 about Y, while the mass of 2 gives
                                    // -0.5 along X.
                                    b.AddForceAtPosition({-1, 0, 0}, {0, 0, 1}, ForceMode::Impulse);
                                },
                                -0.5f, -1 / 0.2f}),
    [](const auto& info) { return std::string(info.param.name); });

// Velocity at a point is v + w x r. Here (0, 2, 0) x (0, 0, 1) = (2, 0, 0), which adds to the 1
// along X; at the centre r is zero and only v remains. No step is needed, as the setters act at
// once.
TEST_F(Dynamics, PointVelocityAddsTheSpinAboutTheCentreOfMass) {
    engine::BoxCollider& crate = Box("crate", {1, 2, 3});
    Rigidbody& body = Body(crate, false, false);
    body.SetVelocity({1, 0, 0});
    body.SetAngularVelocity({0, 2, 0});
    const Vector3 point{1, 2, 4};  // one metre along +Z from the centre
    EXPECT_NEAR(glm::distance(body.GetPointVelocity(point), Vector3(1 + 2, 0, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(body.GetPointVelocity({1, 2, 3}), Vector3(1, 0, 0)), 0, 1e-5f);
}

TEST_F(Dynamics, CentreOfMassComesFromTheCollidersUntilSet) {
    engine::GameObject& cart = Object("cart", {10, 0, 0});
    // The load is part of the hierarchy before the body is added, so the first mass computation
    // already sees both boxes.
    tw->Construct([&] {
        cart.AddComponent<engine::BoxCollider>();  // volume 1 at the origin
        engine::GameObject& load = tw->CreateGameObject("load", &cart.transform());
        load.transform().SetLocalPosition({3, 0, 0});
        load.AddComponent<engine::BoxCollider>()->SetSize(Vector3(2));  // volume 8 at x = 3
    });
    Rigidbody& body = Body(cart.transform(), false, false);
    // Each box counts by its volume: (1 * 0 + 8 * 3) / 9 = 2.667 in the cart's space, or 12.667 in
    // the world.
    EXPECT_NEAR(body.centerOfMass().x, 8 * 3 / 9.0f, 1e-4f);
    EXPECT_NEAR(body.worldCenterOfMass().x, 10 + 8 * 3 / 9.0f, 1e-4f);

    body.SetCenterOfMass({0, -1, 0});
    EXPECT_NEAR(glm::distance(body.worldCenterOfMass(), Vector3(10, -1, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(cart.transform().position(), Vector3(10, 0, 0)), 0, 1e-5f)
        << "moving the centre of mass does not move the object";
    // The point is in world space and lies on the new centre. Had the old centre at x = 12.667
    // still been in use, the push would have turned the cart.
    body.AddForceAtPosition({0, 0, 1}, {10, -1, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(glm::length(body.angularVelocity()), 0, 1e-5f) << "a push through the new centre does not turn";
    EXPECT_NEAR(body.velocity().z, 1 / 1.0f, 1e-5f);
    // Gives up the value set by hand and computes it from the colliders again.
    body.ResetCenterOfMass();
    EXPECT_NEAR(body.centerOfMass().x, 8 * 3 / 9.0f, 1e-4f);
}

// The flags are listed in the order X, Y, Z.
struct ConstraintCase {
    const char* name;
    RigidbodyConstraints constraints;
    bool positionFrozen[3];
    bool rotationFrozen[3];
};

class Constraints : public PhysicsFixture, public ::testing::WithParamInterface<ConstraintCase> {};

// The push must reach every axis, or a free axis would look frozen. The lever (0.3, 0.4, 0.5)
// crossed with (2, 3, 4) gives a turn of (0.1, -0.2, 0.1), with no zero in it. There is no ground,
// so nothing else stops the crate.
TEST_P(Constraints, FreezeTheirAxesAgainstGravityAndAnOffCentrePush) {
    engine::BoxCollider& crate = Box("crate", {0, 5, 0});
    Rigidbody& body = Body(crate);
    // Set before the push, which is then filtered by the constraints like gravity.
    body.SetConstraints(GetParam().constraints);
    const Vector3 start = crate.transform().position();
    body.AddForceAtPosition({2, 3, 4}, start + Vector3(0.3f, 0.4f, 0.5f), ForceMode::Impulse);
    Steps(5);
    const Vector3 moved = crate.transform().position() - start;
    const Vector3 spin = body.angularVelocity();
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        // Frozen axes are compared exactly: even a tiny drift would add up over time. Free axes
        // only need to have moved clearly.
        if (GetParam().positionFrozen[axis])
            EXPECT_EQ(moved[axis], 0);
        else
            EXPECT_GT(std::abs(moved[axis]), 0.01f);
        if (GetParam().rotationFrozen[axis])
            EXPECT_EQ(spin[axis], 0);
        else
            EXPECT_GT(std::abs(spin[axis]), 0.01f);
    }
}

// The last row builds its value from a plain number, so it also fixes the numeric values of the
// flags: 90 = 64 + 16 + 8 + 2, one bit for each of the four frozen axes.
INSTANTIATE_TEST_SUITE_P(
    Dynamics, Constraints,
    ::testing::Values(
        ConstraintCase{"None", RigidbodyConstraints::None, {false, false, false}, {false, false, false}},
        ConstraintCase{"PositionY", RigidbodyConstraints::FreezePositionY, {false, true, false}, {false, false, false}},
        ConstraintCase{"RotationY", RigidbodyConstraints::FreezeRotationY, {false, false, false}, {false, true, false}},
        ConstraintCase{"Position", RigidbodyConstraints::FreezePosition, {true, true, true}, {false, false, false}},
        ConstraintCase{"Rotation", RigidbodyConstraints::FreezeRotation, {false, false, false}, {true, true, true}},
        // The mask a parked car gets: position X and Z, rotation X and Z.
        ConstraintCase{"Mask90", static_cast<RigidbodyConstraints>(90), {true, false, true}, {true, false, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// Goes through the life of one kinematic body: deaf to forces, moved by script into a crate, made
// dynamic, then made kinematic again.
TEST_F(Dynamics, AKinematicBodyIgnoresGravityAndForcesAndPushesWhatItMovesInto) {
    Ground();
    engine::BoxCollider& pusher = Box("pusher", {-2, 0.5f, 0});
    Rigidbody& kinematic = Body(pusher, true);
    engine::BoxCollider& crate = Box("crate", {0, 0.5f, 0});
    Rigidbody& pushed = Body(crate);
    kinematic.AddForce({0, 100, 0}, ForceMode::Impulse);
    kinematic.SetVelocity({0, 100, 0});
    Steps(10);
    // Exact equality, because a kinematic body must not be moved by the solver at all.
    EXPECT_EQ(pusher.transform().position(), Vector3(-2, 0.5f, 0));
    EXPECT_EQ(kinematic.velocity(), Vector3(0));

    for (int step = 1; step <= 40; ++step) {
        // The faces meet at step 20, when the pusher is at x = -1. The other 20 steps push the
        // crate along for about one metre.
        kinematic.MovePosition({-2 + 0.05f * step, 0.5f, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 0, 1e-4f);
    // A kinematic body's velocity comes from its last move: 0.05 in 0.02 s is 2.5 m/s.
    EXPECT_NEAR(kinematic.velocity().x, 0.05f / kDt, 1e-3f) << "the velocity of the move";
    EXPECT_GT(crate.transform().position().x, 0.4f) << "pushed ahead of the pusher";
    EXPECT_GT(pushed.velocity().x, 1);

    // Made dynamic it falls; kinematic again it stops where it is.
    pusher.transform().SetPosition({-5, 3, 0});
    kinematic.SetIsKinematic(false);
    Steps(10);
    // Ten steps of gravity give about -1.96. If the upward push of 100 from the start had been
    // stored, it would come out here and the body would rise.
    EXPECT_LT(kinematic.velocity().y, -1);
    kinematic.SetIsKinematic(true);
    const Vector3 held = pusher.transform().position();
    Steps(10);
    EXPECT_EQ(pusher.transform().position(), held);
    // The falling speed must be dropped on the switch, not kept for later.
    EXPECT_EQ(kinematic.velocity(), Vector3(0));
}

// The prop carries a solid box and a larger trigger on the same object, so both must change sides
// when the body comes and goes.
TEST_F(Dynamics, ARigidBodyAddedAtRunTimeMakesItsCollidersDynamicAndRemovingItMakesThemStatic) {
    // A prop in the air: static, it hangs there.
    engine::BoxCollider& prop = Box("prop", {0, 2, 0});
    engine::BoxCollider& reach = *prop.gameObject().AddComponent<engine::BoxCollider>();
    reach.SetIsTrigger(true);
    reach.SetSize(Vector3(3));
    Steps(10);
    EXPECT_EQ(prop.transform().position().y, 2);
    EXPECT_EQ(prop.attachedRigidbody(), nullptr);

    Rigidbody& body = *prop.gameObject().AddComponent<Rigidbody>();
    body.SetMass(50);
    EXPECT_EQ(prop.attachedRigidbody(), &body);
    EXPECT_EQ(reach.attachedRigidbody(), &body);
    body.AddForce({50, 0, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_NEAR(body.velocity().x, 1, 1e-4f) << "50 N s on 50 kg, the trigger adds no mass";
    EXPECT_NEAR(body.velocity().y, -kG * 10 * kDt, 1e-3f);

    // The body goes at the end of the frame, so one step passes before the resting position is
    // read. The reference is not used after this.
    world().Destroy(&body);
    Steps(1);
    const Vector3 rest = prop.transform().position();
    Steps(10);
    EXPECT_EQ(prop.transform().position(), rest) << "static again";
    EXPECT_EQ(prop.attachedRigidbody(), nullptr);
    // The ray comes from above and crosses the trigger, whose top is 1.5 above the centre, before
    // the prop at 0.5. The expected hit shows that a plain raycast passes through triggers.
    const auto hit = physics().Raycast(rest + Vector3(0, 5, 0), {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), &prop);
    EXPECT_EQ(hit->rigidbody.get(), nullptr);
}

TEST_F(Dynamics, SettingTheTransformTeleportsABodyAndWakesIt) {
    Ground();
    engine::BoxCollider& crate = Box("crate", {0, 0.5f, 0});
    Rigidbody& body = Body(crate);
    Steps(200);
    ASSERT_TRUE(body.IsSleeping()) << "at rest for two seconds";
    // The crate sleeps at this point, so without being woken it would hang at the new height.
    crate.transform().SetPosition({4, 5, 0});
    Steps(1);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_NEAR(crate.transform().position().x, 4, 1e-4f);
    EXPECT_LT(crate.transform().position().y, 5) << "falling from where it was put";
}

// The crate is put to sleep in mid-air, where gravity would move it at once if it were still
// simulated.
TEST_F(Dynamics, SleepHoldsABodyUntilItIsWokenOrPushed) {
    engine::BoxCollider& crate = Box("crate", {0, 5, 0});
    Rigidbody& body = Body(crate);
    Steps(5);
    body.Sleep();
    const float held = crate.transform().position().y;
    Steps(20);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(crate.transform().position().y, held);
    body.SetVelocity(Vector3(0));
    Steps(1);
    EXPECT_TRUE(body.IsSleeping()) << "a zero velocity does not wake it";
    body.WakeUp();
    Steps(5);
    EXPECT_LT(crate.transform().position().y, held);
    body.Sleep();
    body.AddForce({0, 0, 1}, ForceMode::Impulse);
    // Checked without a step: the push wakes the body at the call.
    EXPECT_FALSE(body.IsSleeping());
}

TEST_F(Dynamics, TimeScaleZeroFreezesTheSimulation) {
    engine::BoxCollider& crate = Box("crate", {0, 5, 0});
    Rigidbody& body = Body(crate);
    Steps(5);
    const Vector3 position = crate.transform().position();
    const Vector3 velocity = body.velocity();
    // A static setting that outlives this test's objects, so it is set back to 1 below.
    engine::Time::SetTimeScale(0);
    Steps(30);
    EXPECT_EQ(crate.transform().position(), position);
    // The velocity is kept, not cleared, so the fall goes on from where it stopped.
    EXPECT_EQ(body.velocity(), velocity);
    engine::Time::SetTimeScale(1);
    Steps(1);
    EXPECT_LT(crate.transform().position().y, position.y);
}

// Either function may be null, which means nothing is changed at that moment.
struct LayerCase {
    const char* name;
    std::function<void(engine::PhysicsWorld&, engine::GameObject& crate)> before;  // before the drop
    std::function<void(engine::PhysicsWorld&, engine::GameObject& crate)> landed;  // once resting
    std::optional<float> restsAt;  // the body's height, or none: it falls through
};

class LayerMatrix : public PhysicsFixture, public ::testing::WithParamInterface<LayerCase> {};

// The body sits on an empty parent and the box on its child, so the two can have different layers.
// The crate drops 0.1 and is at rest well before the 50 steps are over.
TEST_P(LayerMatrix, DecidesWhetherABodyRestsOnTheGround) {
    // The table below uses this layer and the crate's 9 as plain numbers; keep them in step.
    constexpr int kGroundLayer = 8;
    Ground(kGroundLayer);
    engine::GameObject& crate = Object("crate", {0, 0.6f, 0}, 9);
    engine::GameObject& part = tw->CreateGameObject("part", &crate.transform());
    part.AddComponent<engine::BoxCollider>();
    part.SetLayer(9);
    // Runs before the body is added, so parts created here belong to it from the start. Calling an
    // empty std::function would throw, hence the check.
    if (GetParam().before) GetParam().before(physics(), crate);
    Body(crate.transform());
    ContactLog& log = Log(part.transform());
    Steps(50);
    if (GetParam().landed) GetParam().landed(physics(), crate);
    Steps(100);
    if (const auto height = GetParam().restsAt) {
        EXPECT_NEAR(crate.transform().position().y, *height, 0.01f);
    } else {
        EXPECT_LT(crate.transform().position().y, -2);
        // Either the part never touched the ground, or the touch ended properly. A last line of
        // enter or stay would mean a lost exit.
        EXPECT_TRUE(log.lines.empty() || log.lines.back() == "CollisionExit:ground") << log.Summary();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dynamics, LayerMatrix,
    ::testing::Values(
        LayerCase{"Colliding", nullptr, nullptr, 0.5f},
        LayerCase{"Ignored", [](engine::PhysicsWorld& p, engine::GameObject&) { p.IgnoreLayerCollision(8, 9); },
                  nullptr, std::nullopt},
        LayerCase{"IgnoredAgain",
                  [](engine::PhysicsWorld& p, engine::GameObject&) {
                      // The layers are given in one order here and in the other below: the pair is
                      // the same either way, so the second call undoes the first.
                      p.IgnoreLayerCollision(9, 8);
                      p.IgnoreLayerCollision(8, 9, false);
                  },
                  nullptr, 0.5f},
        LayerCase{"IgnoredWhileResting", nullptr,
                  [](engine::PhysicsWorld& p, engine::GameObject&) { p.IgnoreLayerCollision(8, 9); }, std::nullopt},
        LayerCase{"PartMovedToAnIgnoredLayer",
                  [](engine::PhysicsWorld& p, engine::GameObject&) { p.IgnoreLayerCollision(8, 3); },
                  [](engine::PhysicsWorld&, engine::GameObject& crate) {
                      // The part was created first, so it is child 0. The ignored pair 8 and 3 has
                      // no effect until this move, which must end a contact that already exists.
                      crate.transform().GetChild(0)->gameObject().SetLayer(3);
                  },
                  std::nullopt},
        // The body's own layer does not matter: each part collides by its own.
        LayerCase{"OnlyTheBodysObjectOnAnIgnoredLayer",
                  [](engine::PhysicsWorld& p, engine::GameObject& crate) {
                      p.IgnoreLayerCollision(8, 9);
                      // The parent stays on the ignored layer 9, while the part leaves it.
                      crate.transform().GetChild(0)->gameObject().SetLayer(0);
                  },
                  nullptr, 0.5f},
        LayerCase{"OnePartOfTwoOnAnIgnoredLayer",
                  [](engine::PhysicsWorld& p, engine::GameObject& crate) {
                      p.IgnoreLayerCollision(8, 9);
                      engine::GameObject& second = crate.world().CreateGameObject("second", &crate.transform());
                      // One metre above the first part. With the second centred at 0.5 on the
                      // ground, the body itself is at -0.5.
                      second.transform().SetLocalPosition({0, 1, 0});
                      second.AddComponent<engine::BoxCollider>();
                  },
                  nullptr, -0.5f}),  // resting on the second part, the first sunk into the ground
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
