// Trigger and collision callbacks: when they come, to whom, with what data,
// and that handlers may destroy or deactivate anything while they run.

#include <functional>

#include "PhysicsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsScene.h"

namespace physics_test {
namespace {

using engine::Collider;
using engine::GameObject;
using engine::Rigidbody;

// Adds nothing to the fixture and only names the suite. A log is attached to each watched object
// before the first step, because a touch that began earlier would leave no enter line in it.
class ContactCallbacks : public PhysicsFixture {};

// The ball is kinematic, so its path is exactly the positions given to MovePosition and the
// callback counts can be worked out by hand. The gate has no body; the ball's is enough for the
// pair to report.
TEST_F(ContactCallbacks, TriggerCrossingGivesOneEnterAStayPerStepInsideAndOneExitOnBothObjects) {
    engine::BoxCollider& gate = Box("gate", {0, 0, 0}, {2, 2, 2}, true);
    engine::SphereCollider& ball = Sphere("ball", {-3.05f, 0, 0});
    Rigidbody& body = Body(ball, true);
    ContactLog& gateLog = Log(gate);
    ContactLog& ballLog = Log(ball);
    // In by a centimetre, then out by five millimetres: near is not inside.
    body.MovePosition({-1.49f, 0, 0});
    // Touching starts where the centres are 1.5 apart, the gate's half width of 1 plus the ball's
    // 0.5. So -1.49 overlaps by 0.01 and -1.505 leaves a gap of 0.005. Each move needs its own
    // step to take effect.
    Steps(1);
    body.MovePosition({-1.505f, 0, 0});
    Steps(1);
    EXPECT_EQ(gateLog.Summary(), "TriggerEnter:ball TriggerExit:ball");
    // Forget the short touch, so that the summaries below count the crossing alone.
    gateLog.lines.clear();
    ballLog.lines.clear();
    // 0.1 per step; the sphere overlaps the gate while |x| < 1.5, for 30 steps.
    for (int step = 1; step <= 61; ++step) {
        // Step 16 puts the ball at -1.45, the first position inside, and step 45 at 1.45, the
        // last. That makes 30 steps: one enter and 29 stays. Every position is at least 0.05 from
        // the boundary, so float rounding cannot change the count.
        body.MovePosition({-3.05f + 0.1f * step, 0, 0});
        Steps(1);
    }
    // The summary folds equal neighbouring lines into one with a count, so a missing, extra or
    // misplaced callback changes the string.
    EXPECT_EQ(gateLog.Summary(), "TriggerEnter:ball TriggerStay:ball x29 TriggerExit:ball");
    EXPECT_EQ(ballLog.Summary(), "TriggerEnter:gate TriggerStay:gate x29 TriggerExit:gate");
    EXPECT_NEAR(ball.transform().position().x, 3.05f, 1e-4f) << "a kinematic move is written to the transform";
}

// One way for the ball to stop touching the zone without moving. The function runs between two
// steps, not inside a callback.
struct LeaveCase {
    const char* name;
    std::function<void(engine::World&, Rigidbody&)> leave;
    // Counts the stays of the whole run: the two seen before the change, plus one more if the ball
    // still takes part in the next step.
    int staysBeforeExit;    // a destruction waits for the end of its frame
    bool ballStillHearsIt;  // the ball's own object stays active and gets the exit too
};

class LeavingTheSimulation : public PhysicsFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheSimulation, EndsTheTouchWithOneExit) {
    engine::BoxCollider& zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
    engine::SphereCollider& ball = Sphere("ball", {0, 0, 0});
    Rigidbody& body = Body(ball, true);
    ContactLog& zoneLog = Log(zone);
    int ballExits = 0;  // counted outside: the ball may be gone when it is read
    // The handler runs after its line has been stored, so the last line is the current callback.
    // The comparison adds 1 for an exit and 0 for anything else.
    Log(ball).react = [&](ContactLog& log, Collider&) { ballExits += log.lines.back() == "TriggerExit:zone"; };
    Steps(3);
    // One enter and two stays fix the starting point; without them the stay counts in the table
    // would mean nothing.
    ASSERT_EQ(zoneLog.Summary(), "TriggerEnter:ball TriggerStay:ball x2");

    // The body, the collider or the whole ball may be gone after the next step, so nothing below
    // reads them through the old references.
    GetParam().leave(world(), body);
    Steps(5);
    EXPECT_EQ(zoneLog.Summary(), "TriggerEnter:ball TriggerStay:ball x" + std::to_string(GetParam().staysBeforeExit) +
                                     " TriggerExit:ball");
    EXPECT_EQ(ballExits, GetParam().ballStillHearsIt ? 1 : 0);
    // The scene must also drop the pair from its own records, which the exit callbacks alone would
    // not show.
    EXPECT_EQ(physics().scene().touchingPairs(), 0u);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(
    Contacts, LeavingTheSimulation,
    ::testing::Values(
        LeaveCase{"ObjectDestroyed", [](engine::World& w, Rigidbody& b) { w.Destroy(&b.gameObject()); }, 3, false},
        LeaveCase{"ObjectDeactivated", [](engine::World&, Rigidbody& b) { b.gameObject().SetActive(false); }, 2, false},
        LeaveCase{"ColliderDisabled",
                  [](engine::World&, Rigidbody& b) { b.GetComponent<Collider>()->SetEnabled(false); }, 2, true},
        LeaveCase{"ColliderDestroyed", [](engine::World& w, Rigidbody& b) { w.Destroy(b.GetComponent<Collider>()); }, 3,
                  true},
        // Without its body the ball is static, and static colliders do not meet.
        LeaveCase{"BodyDestroyed", [](engine::World& w, Rigidbody& b) { w.Destroy(&b); }, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

// What two overlapping colliders report, by what they are.
enum class Kind { Static, Kinematic, Dynamic };

// Only b can be a trigger; a is solid in every row. The expected text is a prefix, completed in
// the test: "Trigger" becomes "TriggerEnter:b" for a and "TriggerEnter:a" for b.
struct PairCase {
    Kind a;
    Kind b;
    bool bIsTrigger;
    const char* expected;  // the callback both get, or "" for none
};

class PairRules : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {
protected:
    ContactLog& Make(const char* name, const Vector3& at, Kind kind, bool trigger) {
        engine::BoxCollider& box = Box(name, at, Vector3(1), trigger);
        // A static collider is simply one without a body, so that kind adds none.
        if (kind != Kind::Static) Body(box, kind == Kind::Kinematic, false);
        return Log(box);
    }
};

// Unit cubes with centres 0.5 apart overlap by half from the start. After a single step the
// summary can hold an enter but no stay, so the comparison is exact.
TEST_P(PairRules, DecideWhichCallbacksComeIfAny) {
    const PairCase& c = GetParam();
    ContactLog& a = Make("a", {0, 0, 0}, c.a, false);
    ContactLog& b = Make("b", {0.5f, 0, 0}, c.b, c.bIsTrigger);
    Steps(1);
    const std::string expected = c.expected;
    EXPECT_EQ(a.Summary(), expected.empty() ? "" : expected + "Enter:b");
    EXPECT_EQ(b.Summary(), expected.empty() ? "" : expected + "Enter:a");
}

// A solid pair reports only if at least one side is dynamic. With a trigger, one kinematic or
// dynamic side is enough. Two static colliders stay silent either way.
INSTANTIATE_TEST_SUITE_P(Contacts, PairRules,
                         ::testing::Values(PairCase{Kind::Static, Kind::Static, false, ""},        //
                                           PairCase{Kind::Static, Kind::Static, true, ""},         //
                                           PairCase{Kind::Kinematic, Kind::Static, false, ""},     //
                                           PairCase{Kind::Kinematic, Kind::Kinematic, false, ""},  //
                                           PairCase{Kind::Kinematic, Kind::Static, true, "Trigger"},
                                           PairCase{Kind::Static, Kind::Kinematic, true, "Trigger"},
                                           PairCase{Kind::Kinematic, Kind::Kinematic, true, "Trigger"},
                                           PairCase{Kind::Dynamic, Kind::Static, true, "Trigger"},
                                           PairCase{Kind::Dynamic, Kind::Static, false, "Collision"},
                                           PairCase{Kind::Dynamic, Kind::Kinematic, false, "Collision"},
                                           PairCase{Kind::Dynamic, Kind::Dynamic, false, "Collision"}));

// Keeps the velocity its body had when the physics step began.
class VelocityProbe : public engine::Behaviour {
    PATROL_OBJECT(VelocityProbe, engine::Behaviour);
    // Not owned. FixedUpdate follows it without a null check, so it must be set before the first
    // step.
    Rigidbody* body = nullptr;
    Vector3 beforeStep{0};
    // Runs ahead of the simulation step, so the value kept is the speed before the contact has
    // slowed the body.
    void FixedUpdate() override { beforeStep = body->velocity(); }
};
PATROL_REFLECT(VelocityProbe) {}

// The crate's underside starts at 2.5 above the ground, which gives about sqrt(2 * 9.81 * 2.5) =
// 7.0 m/s after some 36 steps. The rest of the 60 steps leave it time to settle and collect stays.
TEST_F(ContactCallbacks, LandingCarriesContactPointsAndTheImpactVelocityToBothSides) {
    engine::BoxCollider& ground = Ground();
    engine::BoxCollider& crate = Box("crate", {0, 3, 0});
    Rigidbody& body = Body(crate);
    auto& probe = *crate.gameObject().AddComponent<VelocityProbe>();
    probe.body = &body;
    ContactLog& crateLog = Log(crate);
    ContactLog& groundLog = Log(ground);
    Vector3 impact{0};
    crateLog.react = [&](ContactLog& log, Collider&) {
        // Taken at the enter only; later stays would overwrite the impact speed with that of a
        // resting crate.
        if (log.lines.back() == "CollisionEnter:ground") impact = probe.beforeStep;
    };
    Steps(60);

    // At least the enter and one stay. It also guards the front() below against an empty list.
    ASSERT_GE(crateLog.collisions.size(), 2u);
    const engine::Collision& onCrate = crateLog.collisions.front();
    EXPECT_LT(impact.y, -6.5f) << "fell about 2.5 m";
    // Other minus own: 0 - (-7) is about +7 for the crate. The ground sees the same impact with
    // the opposite sign.
    EXPECT_NEAR(onCrate.relativeVelocity.y, -impact.y, 1e-4f) << "the ground's velocity relative to the crate";
    EXPECT_EQ(onCrate.collider, &ground);
    EXPECT_EQ(onCrate.rigidbody, nullptr);
    EXPECT_EQ(onCrate.gameObject, &ground.gameObject());
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(onCrate.contacts.empty());
    for (const engine::ContactPoint& p : onCrate.contacts) {
        EXPECT_NEAR(p.normal.y, 1, 1e-3f) << "from the ground towards the crate";
        EXPECT_NEAR(p.point.y, 0, 0.2f);
        EXPECT_LT(p.separation, 0.05f);
        EXPECT_EQ(p.thisCollider, &crate);
        EXPECT_EQ(p.otherCollider, &ground);
    }
    EXPECT_GT(onCrate.impulse.y, 0) << "the ground stopped the crate";

    const engine::Collision& onGround = groundLog.collisions.front();
    EXPECT_NEAR(onGround.relativeVelocity.y, impact.y, 1e-4f);
    EXPECT_EQ(onGround.rigidbody, &body);
    EXPECT_EQ(onGround.collider, &crate);
    for (const engine::ContactPoint& p : onGround.contacts) EXPECT_NEAR(p.normal.y, -1, 1e-3f);

    // Resting: a stay every step; lifted away: one exit.
    EXPECT_EQ(crateLog.lines.back(), "CollisionStay:ground");
    crate.transform().SetPosition({0, 5, 0});
    Steps(2);
    // Two steps after the lift the crate is still far above the ground, so no new touch can add
    // lines after the exit.
    EXPECT_EQ(crateLog.Count("CollisionExit:ground"), 1);
    EXPECT_EQ(groundLog.Count("CollisionExit:crate"), 1);
    EXPECT_TRUE(crateLog.collisions.back().contacts.empty());
}

// The car has no collider of its own. The bumper's front is at x = -1 and the wall's face at -0.5,
// so at 5 m/s, or 0.1 per step, they meet after about five of the ten steps.
TEST_F(ContactCallbacks, PartsOfABodyReportToTheirOwnObjectAndToTheBodys) {
    engine::BoxCollider& wall = Box("wall", {0, 0, 0}, {1, 4, 4});
    GameObject& car = Object("car", {-2, 0, 0});
    engine::BoxCollider* bumper = nullptr;
    tw->Construct([&] {
        GameObject& child = tw->CreateGameObject("bumper", &car.transform());
        child.transform().SetLocalPosition({0.5f, 0, 0});
        bumper = child.AddComponent<engine::BoxCollider>();
    });
    Rigidbody& body = Body(car.transform(), false, false);
    ContactLog& carLog = Log(car.transform());
    ContactLog& bumperLog = Log(*bumper);
    ContactLog& wallLog = Log(wall);
    // The body sits on the parent, so the collider must find it up the hierarchy.
    EXPECT_EQ(bumper->attachedRigidbody(), &body);

    body.SetVelocity({5, 0, 0});
    Steps(10);
    EXPECT_EQ(carLog.Count("CollisionEnter:wall"), 1);
    EXPECT_EQ(bumperLog.Count("CollisionEnter:wall"), 1);
    ASSERT_EQ(wallLog.Count("CollisionEnter:bumper"), 1) << "the wall is told which part hit it";
    const engine::Collision& onWall = wallLog.collisions.front();
    EXPECT_EQ(onWall.rigidbody, &body);
    // The log line names the collider's object, "bumper", while the collision's gameObject and
    // transform are those of the object that carries the body.
    EXPECT_EQ(onWall.gameObject, &car) << "the other object is the body's";
    EXPECT_EQ(onWall.transform, &car.transform());
}

struct HandlerCase {
    const char* name;
    // What the zone's handler does on each trigger entry.
    std::function<void(ContactLog& zone, Collider& entering, std::vector<GameObject*>& balls)> react;
    const char* zoneSummary;
    const char* firstBallSummary;
};

class HandlersThatChangeTheScene : public PhysicsFixture, public ::testing::WithParamInterface<HandlerCase> {};

// All three balls start at the zone's centre and enter in the same step, so the first handler runs
// while the other entries are still to be announced. The expected strings rely on creation order
// and on the zone being told before the ball.
TEST_P(HandlersThatChangeTheScene, AreSafeAndSeeConsistentCallbacks) {
    engine::BoxCollider& zone = Box("zone", {0, 0, 0}, {6, 6, 6}, true);
    std::vector<GameObject*> balls;
    // Copied out as they come: the logs may not outlive the handlers.
    std::vector<std::string> firstBallLines, zoneLines;
    for (const char* name : {"b1", "b2", "b3"}) {
        engine::SphereCollider& ball = Sphere(name, {0, 0, 0});
        Body(ball, true);
        balls.push_back(&ball.gameObject());
        ContactLog& log = Log(ball);
        // Only the first ball is watched. The copy goes to a vector declared outside the loop,
        // which outlives both the ball and its log.
        if (balls.size() == 1) log.react = [&](ContactLog& l, Collider&) { firstBallLines = l.lines; };
    }
    Log(zone).react = [&](ContactLog& log, Collider& other) {
        // Copy before reacting, so the current line is kept whatever the case then does to the
        // zone.
        zoneLines = log.lines;
        // React to entries only; stays and exits are recorded but must not repeat the change.
        if (log.lines.back().starts_with("TriggerEnter")) GetParam().react(log, other, balls);
    };
    Steps(3);
    EXPECT_EQ(Summarize(zoneLines), GetParam().zoneSummary);
    EXPECT_EQ(Summarize(firstBallLines), GetParam().firstBallSummary);
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, HandlersThatChangeTheScene,
    ::testing::Values(HandlerCase{"DestroysWhatEnters",
                                  [](ContactLog&, Collider& other, auto&) { engine::Destroy(&other.gameObject()); },
                                  // Destruction waits for the end of the frame, then each leaves.
                                  "TriggerEnter:b1 TriggerEnter:b2 TriggerEnter:b3 TriggerExit:b1 TriggerExit:b2 "
                                  "TriggerExit:b3",
                                  ""},  // a ball marked for destruction is no longer active
                      HandlerCase{"DeactivatesTheOthers",
                                  [](ContactLog&, Collider& other, auto& balls) {
                                      // SetActive works at once, so the entries of b2 and b3 still
                                      // waiting in this step are dropped.
                                      for (GameObject* b : balls)
                                          if (b != &other.gameObject()) b->SetActive(false);
                                  },
                                  // The others had not been announced, so they do not exit either.
                                  "TriggerEnter:b1 TriggerStay:b1 x2", "TriggerEnter:zone TriggerStay:zone x2"},
                      HandlerCase{"DestroysItself",
                                  [](ContactLog& zone, Collider&, auto&) { engine::Destroy(&zone.gameObject()); },
                                  "TriggerEnter:b1", "TriggerEnter:zone TriggerExit:zone"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
