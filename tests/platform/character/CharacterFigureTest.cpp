/*
 * Builds a character on a small square of ground and checks its drawn parts, the swing of its
 * limbs and its return after a fall. The tests set the movement input directly and step the world,
 * then read limb angles or positions. Move gathers the gait over many steps, because a single pose
 * cannot show opposition or cadence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "platform/character/CharacterBuilder.h"
#include "platform/character/CharacterFigure.h"
#include "platform/character/CharacterRecovery.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;

// A 40 m square of ground with the character standing in its middle.
class FigureTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& ground = tw->CreateGameObject("Ground");
        // The box is 1 m high, so centring it at -0.5 puts its top at y = 0.
        ground.transform().SetPosition(Vector3{0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>()->SetSize(Vector3{40, 1, 40});
        hero = &character::BuildCharacter(tw.world(), "Hero", Vector3{0, 0.02f, 0});
        // Keeps player input out, so the values the tests put in moveInput and runInput hold.
        hero->readPlayerInput = false;
        figure = hero->GetComponentInChildren<character::CharacterFigure>();
        ASSERT_NE(figure, nullptr);
        // The character starts 2 cm above the ground and needs a moment to settle.
        tw.StepSeconds(0.5);
    }
    // The limb's angle from hanging straight down, in degrees, positive towards +Z. A limb at rest
    // turns "down" into (0, -1, 0) and gives 0; one swung to (0, -0.87, 0.5) gives about 30.
    float Pitch(const engine::Ref<engine::Transform>& limb) const {
        const Vector3 down = limb->localRotation() * Vector3{0, -1, 0};
        return glm::degrees(std::atan2(down.z, -down.y));
    }
    // The widest leg swing and the number of strides during `seconds` of `input`.
    struct Gait {
        float widest = 0;
        int strides = 0;
        bool legsOpposed = true;
        bool armsAgainstLegs = true;
    };
    Gait Move(engine::Vector2 input, bool run, double seconds) {
        hero->moveInput = input;
        hero->runInput = run;
        Gait gait;
        // Starts at 0, so the first forward swing is not taken for a completed stride.
        float lastSign = 0;
        // Counts 60 steps to a second, so 3 s is 180 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            tw.Step();
            const float left = Pitch(figure->leftLeg), right = Pitch(figure->rightLeg);
            gait.widest = std::max(gait.widest, std::abs(left));
            // Near the middle the limbs change sign, so angles within 3 degrees are left out of
            // the comparisons and the stride count.
            if (std::abs(left) > 3) {
                gait.legsOpposed = gait.legsOpposed && left * right < 0;
                // The arm and leg of the same side must swing opposite ways, giving a negative
                // product.
                gait.armsAgainstLegs = gait.armsAgainstLegs && Pitch(figure->leftArm) * left < 0;
                const float sign = left > 0 ? 1.0f : -1.0f;
                // A stride is one passage of the left leg from behind to in front.
                if (lastSign < 0 && sign > 0) ++gait.strides;
                lastSign = sign;
            }
        }
        return gait;
    }

    testing_support::TestWorld tw;
    character::ThirdPersonCharacter* hero = nullptr;
    character::CharacterFigure* figure = nullptr;
};

TEST_F(FigureTest, TheOfficerIsDrawnWithHeadTorsoArmsAndLegs) {
    std::set<std::string> parts;
    for (const auto* renderer : hero->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        parts.insert(renderer->name());
        EXPECT_NE(renderer->sharedMaterial(), nullptr);
    }
    for (const char* part : {"Head", "Chest", "Cap", "Badge", "Limb", "End"}) EXPECT_TRUE(parts.count(part)) << part;
    for (const auto* limb : {&figure->leftArm, &figure->rightArm, &figure->leftLeg, &figure->rightLeg, &figure->torso})
        ASSERT_TRUE(*limb);
    // Seven single parts plus two pieces for each of four limbs make 15.
    EXPECT_EQ(hero->gameObject().GetComponentsInChildren<engine::MeshRenderer>().size(), 15u)
        << "cap, visor, head, neck, chest, badge, belt and two pieces per limb";
}

TEST_F(FigureTest, LimbsSwingWithGroundSpeedAndRestWhenStill) {
    const Gait idle = Move({0, 0}, false, 1);
    EXPECT_LT(idle.widest, 0.5f) << "standing still";

    const Gait walk = Move({0, 1}, false, 3);
    EXPECT_NEAR(walk.widest, figure->walkSwing, 4);
    EXPECT_TRUE(walk.legsOpposed);
    EXPECT_TRUE(walk.armsAgainstLegs);
    EXPECT_GE(walk.strides, 3);

    const Gait run = Move({0, 1}, true, 3);
    EXPECT_NEAR(run.widest, figure->runSwing, 4);
    EXPECT_GT(run.strides, walk.strides) << "a quicker cadence at a run";

    Move({0, 0}, false, 1.5);
    EXPECT_LT(std::abs(Pitch(figure->leftLeg)), 0.5f) << "settled back after stopping";
    // The swing must come to exactly 0, not merely fade towards it.
    EXPECT_EQ(figure->swing(), 0);
}

TEST_F(FigureTest, AWalkerWhoFallsOffTheMapIsPutBackWhereHeStarted) {
    auto* recovery = hero->GetComponent<character::CharacterRecovery>();
    ASSERT_NE(recovery, nullptr);
    const Vector3 start = recovery->resetPosition;
    hero->moveInput = {1, 0};
    hero->runInput = true;
    tw.StepSeconds(4.5);  // off the edge 20 m away
    // Released during the fall, so the character does not run off again once it is put back.
    hero->moveInput = {0, 0};
    ASSERT_LT(hero->transform().position().y, -1) << "walked off the edge";
    tw.StepSeconds(3);
    EXPECT_EQ(recovery->recoveries(), 1);
    EXPECT_LT(glm::length(hero->transform().position() - start), 0.5f);
    EXPECT_TRUE(tw.LogContains("CharacterRecovery: 'Hero' fell off the map and is put back"));
    // A pose set by the game (a checkpoint) is used from then on.
    recovery->SetResetPose(Vector3{5, 0.02f, 5}, engine::math::Euler(Vector3{0, 90, 0}));
    // Placed far below the ground directly, which spares the walk to the edge.
    hero->transform().SetPosition(Vector3{0, -30, 0});
    tw.Step(2);
    EXPECT_LT(glm::length(hero->transform().position() - Vector3{5, 0.02f, 5}), 0.2f);
    // A yaw of 90 degrees turns the forward axis from +Z to +X.
    EXPECT_NEAR(hero->transform().forward().x, 1, 1e-3f);
}

}  // namespace
