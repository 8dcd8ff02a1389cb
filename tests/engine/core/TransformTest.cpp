/*
 * Pins down the transform conventions: the order and sign of Euler angles, how poses compose
 * through parents, and what reparenting keeps. The rotation tests use the math functions alone,
 * while the hierarchy tests build small trees in a TestWorld, change one node and read the pose of
 * another. Several of them read poses before and after a change, so they also show that cached
 * world values are refreshed.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "support/TestWorld.h"
#include "support/VectorExpect.h"

namespace core_test {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
namespace math = engine::math;

using testing_support::ExpectNear;

// Same rotation, whatever the sign of the quaternion.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, and q and
    // -q are the same rotation. The tolerance of 1e-4 admits a difference of about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f);
}

// Two turned axes are enough to fix a rotation, since the third follows from them.
struct EulerCase {
    Vector3 euler;
    Vector3 forward;  // rotation * (0, 0, 1)
    Vector3 up;       // rotation * (0, 1, 0)
};

TEST(EulerConvention, AxesFollowYawPitchRollInThatNesting) {
    // The single-axis rows fix the sign of each angle, and the last two fix the order. For (90,
    // 90, 0), pitching first sends forward to (0, -1, 0), where yaw leaves it; yawing first would
    // end at (1, 0, 0).
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},    {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},  // yaw right: forward turns to +X
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},                                       // pitch down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},                                       // roll left
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},                                      // pitch first, then yaw
        {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},                                       // roll first, then yaw
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        const Quaternion q = math::Euler(c.euler);
        ExpectNear(q * math::kForward, c.forward);
        ExpectNear(q * math::kUp, c.up);
    }
}

TEST(EulerConvention, ReadoutIsInZeroTo360AndRoundTrips) {
    // These include negative angles and more than a full turn: 725 is two turns and 5 degrees.
    const Vector3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {45, 350, 5}, {80, 0, 170}, {0, 725, 0}};
    for (const Vector3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        const Vector3 back = math::EulerAngles(math::Euler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Compares rotations and not angles, because different triples can describe the same
        // rotation.
        ExpectSameRotation(math::Euler(back), math::Euler(e));
    }
    ExpectNear(math::EulerAngles(math::Euler(-10, -20, -30)), {350, 340, 330}, 1e-3f);
}

TEST(EulerConvention, StraightUpOrDownPutsTheTurnIntoYaw) {
    // At a pitch of 90 or -90 degrees, yaw and roll turn about the same line, so the angles are
    // not unique. The readout settles this by giving a roll of 0.
    for (float pitch : {90.0f, -90.0f}) {
        const Quaternion q = math::Euler(pitch, 30, 0);
        const Vector3 back = math::EulerAngles(q);
        EXPECT_NEAR(back.z, 0, 1e-3f);
        ExpectSameRotation(math::Euler(back), q);
    }
}

TEST(TransformHierarchy, WorldPoseComposesThroughParents) {
    testing_support::TestWorld tw;
    Transform& parent = tw->CreateGameObject("p").transform();
    Transform& child = tw->CreateGameObject("c", &parent).transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), the yaw
    // turns it to (2, 0, 0), and adding (10, 0, 0) gives (12, 0, 0).
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
    ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});

    // Moving the parent moves the child: cached world values are refreshed.
    parent.Translate({0, 5, 0}, engine::Space::World);
    ExpectNear(child.position(), {12, 5, 0});

    child.SetPosition({0, 0, 0});
    ExpectNear(child.position(), {0, 0, 0});
    // The parent is now at (10, 5, 0), so the offset is (-10, -5, 0). Undoing the yaw gives (0,
    // -5, -10), and halving it for the scale gives (0, -2.5, -5).
    ExpectNear(child.localPosition(), {0, -2.5f, -5.0f}, 1e-3f);
}

TEST(TransformHierarchy, ReparentingKeepsTheWorldPoseUnlessAskedNot) {
    testing_support::TestWorld tw;
    Transform& a = tw->CreateGameObject("a").transform();
    Transform& b = tw->CreateGameObject("b").transform();
    Transform& item = tw->CreateGameObject("item").transform();
    a.SetPosition({5, 0, 0});
    a.SetEulerAngles({0, 45, 0});
    item.SetPosition({1, 2, 3});
    item.SetParent(&a);
    ExpectNear(item.position(), {1, 2, 3});
    // Passing false keeps the local values and lets the world pose change. As b was never moved,
    // the two positions then agree.
    item.SetParent(&b, false);
    ExpectNear(item.position(), item.localPosition());
    EXPECT_EQ(b.childCount(), 1u);
    EXPECT_EQ(a.childCount(), 0u);
    item.SetParent(nullptr);
    EXPECT_EQ(item.parent(), nullptr);
}

TEST(TransformHierarchy, AnObjectCannotBecomeItsOwnDescendant) {
    testing_support::TestWorld tw;
    Transform& a = tw->CreateGameObject("a").transform();
    Transform& b = tw->CreateGameObject("b", &a).transform();
    // Would close a loop, as b is already a child of a. The call is refused with one log entry and
    // a stays a root.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(tw.TakeLog().size(), 1u);
}

TEST(TransformHierarchy, FindWalksNamesAndIncludesInactiveChildren) {
    testing_support::TestWorld tw;
    Transform& canvas = tw->CreateGameObject("Canvas").transform();
    Transform& settings = tw->CreateGameObject("Settings", &canvas).transform();
    Transform& back = tw->CreateGameObject("Back", &settings).transform();
    settings.gameObject().SetActive(false);
    // The path starts below the transform it is called on, so "Canvas" is left out here, while
    // path() further down includes the root's name.
    EXPECT_EQ(canvas.Find("Settings/Back"), &back);
    EXPECT_EQ(canvas.Find("Settings/Nope"), nullptr);
    EXPECT_EQ(canvas.Find(""), nullptr);
    EXPECT_EQ(back.gameObject().path(), "Canvas/Settings/Back");
}

TEST(TransformHierarchy, LookAtAndRotateAround) {
    testing_support::TestWorld tw;
    Transform& t = tw->CreateGameObject("t").transform();
    t.SetPosition({0, 0, 0});
    t.LookAt(Vector3(10, 0, 0));
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.eulerAngles(), {0, 90, 0}, 1e-3f);
    t.SetPosition({0, 0, 5});
    // Swings the position around the world origin: a quarter turn about up takes (0, 0, 5) to (5,
    // 0, 0).
    t.RotateAround({0, 0, 0}, math::kUp, 90);
    ExpectNear(t.position(), {5, 0, 0});
}

}  // namespace
}  // namespace core_test

namespace core_test {
namespace {

TEST(TransformHierarchy, MovingAnAncestorBumpsEveryDescendantsVersion) {
    testing_support::TestWorld tw;
    engine::Transform& root = tw->CreateGameObject("root").transform();
    engine::Transform& mid = tw->CreateGameObject("mid", &root).transform();
    engine::Transform& leaf = tw->CreateGameObject("leaf", &mid).transform();
    for (int move = 0; move < 3; ++move) {
        // No pose is read between the moves, so the cached matrices stay stale.
        const uint64_t before = leaf.version();
        // The version has to rise on each pass, even though leaf is already stale from the one
        // before. An update that stopped at nodes already marked stale would fail from the second
        // pass on.
        root.SetLocalPosition({static_cast<float>(move), 0, 0});
        EXPECT_GT(leaf.version(), before) << "move " << move;
    }
    // The first read of a pose, which must reflect the last move and not an earlier one.
    EXPECT_NEAR(leaf.position().x, 2, 1e-5f);
}

}  // namespace
}  // namespace core_test
