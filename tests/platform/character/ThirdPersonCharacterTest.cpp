/*
 * Checks how the character walks, turns, climbs, slides along walls and jumps, and how the
 * on-screen controls feed it. CharacterTest gives flat ground and a settled character; tests add
 * boxes as obstacles, set the input through Walk and compare the feet's position or the velocity
 * afterwards. The controls' tests go through the joystick or look pad instead, where input needs a
 * world step to take effect.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "platform/character/CharacterBuilder.h"
#include "platform/character/OnScreenControls.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/character/VirtualJoystick.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;

// Flat ground, and a character standing at the origin facing +Z.
class CharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddBox("Ground", Vector3{0, -0.5f, 0}, Vector3{200, 1, 200});
        hero = &character::BuildCharacter(tw.world(), "Hero", Vector3{0, 0.02f, 0});
        // Keeps player input from replacing what Walk sets; the joystick test turns it back on.
        hero->readPlayerInput = false;
        tw.StepSeconds(0.5);
    }
    void AddBox(const char* name, Vector3 centre, Vector3 size) {
        auto& box = tw->CreateGameObject(name);
        box.transform().SetPosition(centre);
        box.AddComponent<engine::BoxCollider>()->SetSize(size);
    }
    // The input stays set after the call, so the character goes on moving in later steps until
    // Walk is called with another input.
    void Walk(engine::Vector2 input, double seconds, bool run = false) {
        hero->moveInput = input;
        hero->runInput = run;
        tw.StepSeconds(seconds);
    }
    // The transform's position is at the soles, so y is about 0 on the flat ground.
    Vector3 Feet() const { return hero->transform().position(); }

    testing_support::TestWorld tw;
    character::ThirdPersonCharacter* hero = nullptr;
};

TEST_F(CharacterTest, WalksAndRunsAtTheirSpeedsAndFacesTheWayItGoes) {
    EXPECT_TRUE(hero->isGrounded());
    Walk({0, 1}, 2);
    EXPECT_NEAR(glm::length(hero->velocity()), hero->walkSpeed, 0.1f);
    Walk({0, 1}, 2, true);
    EXPECT_NEAR(glm::length(hero->velocity()), hero->runSpeed, 0.15f);
    EXPECT_NEAR(hero->forwardAmount(), 1, 0.05f);
    Walk({1, 0}, 1);
    EXPECT_GT(hero->transform().forward().x, 0.99f) << "turned to face +X";
    Walk({0, 0}, 1);
    EXPECT_LT(glm::length(hero->velocity()), 0.05f);
    EXPECT_NEAR(Feet().y, 0, 0.05f);
}

// One obstacle height in metres and whether the character should get onto it.
struct KerbCase {
    const char* name;
    float height;
    bool climbs;
};

class KerbTest : public CharacterTest, public ::testing::WithParamInterface<KerbCase> {};

TEST_P(KerbTest, StepsUpKerbsNoHigherThanTheStepOffset) {
    const KerbCase& c = GetParam();
    // The kerb is 8 m deep around z = 6, so its front face is at z = 2 and its top reaches to z =
    // 10. Centring it at half its height rests it on the ground.
    AddBox("Kerb", Vector3{0, c.height * 0.5f, 6}, Vector3{10, c.height, 8});
    Walk({0, 1}, 4);
    if (c.climbs) {
        EXPECT_NEAR(Feet().y, c.height, 0.06f);
        // Well past the front face, so the character is on top and not merely touching the edge.
        EXPECT_GT(Feet().z, 4);
    } else {
        EXPECT_LT(Feet().z, 2.0f) << "went through or over a " << c.height << " m step";
        EXPECT_LT(Feet().y, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, KerbTest,
                         ::testing::Values(KerbCase{"Low", 0.12f, true}, KerbCase{"Kerb", 0.3f, true},
                                           KerbCase{"AtLimit", 0.34f, true}, KerbCase{"Ledge", 0.55f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, CannotWalkThroughAWallAndSlidesAlongIt) {
    // At 0.4 m thick around z = 3, the near face is at z = 2.8. The checks take off another 0.25 m
    // for the body, so the feet must stay short of 2.55.
    AddBox("Wall", Vector3{0, 1.5f, 3}, Vector3{40, 3, 0.4f});
    Walk({0, 1}, 4, true);
    EXPECT_LT(Feet().z, 3 - 0.2f - 0.25f) << "inside or past the wall";
    const float before = Feet().x;
    // Pushes diagonally into the wall: the part towards +Z is blocked while the part along +X must
    // still carry the character.
    Walk({0.7f, 0.7f}, 2);
    EXPECT_GT(Feet().x - before, 2) << "did not slide along the wall";
    EXPECT_LT(Feet().z, 3 - 0.2f - 0.25f);
}

TEST_F(CharacterTest, JumpsOnceAndLands) {
    hero->Jump();
    float peak = 0;
    bool leftGround = false;
    // At 60 steps a second this is 1.5 s, enough for a flight of about 2 * 5 / 9.81 = 1.02 s and
    // the landing.
    for (int i = 0; i < 90; ++i) {
        tw.Step();
        peak = std::max(peak, Feet().y);
        // Remembers a single airborne step, since the character is grounded again by the end of
        // the loop.
        leftGround = leftGround || !hero->isGrounded();
    }
    EXPECT_TRUE(leftGround);
    // The height reached from a 5 m/s take-off is v² / 2g, here 25 / 19.62 or about 1.27 m.
    EXPECT_NEAR(peak, 5.0f * 5.0f / (2 * 9.81f), 0.25f);
    EXPECT_TRUE(hero->isGrounded());
    EXPECT_NEAR(Feet().y, 0, 0.05f);
}

TEST_F(CharacterTest, TheOnScreenJoystickDrivesTheCharacter) {
    hero->readPlayerInput = true;
    character::VirtualJoystick* stick = nullptr;
    tw->Construct([&] { stick = &tw->Create<character::VirtualJoystick>("Stick"); });
    // A length of 2 is beyond the stick's reach, so it is shortened to 1 in the same direction.
    stick->SetValue({0, 2});
    EXPECT_EQ(stick->value(), engine::Vector2(0, 1)) << "clamped to the unit circle";
    tw.StepSeconds(2);
    EXPECT_GT(Feet().z, 2.5f);
    // The value is not reset first, so the character stops only if a disabled stick no longer
    // counts.
    stick->SetEnabled(false);
    tw.StepSeconds(1);
    EXPECT_LT(glm::length(hero->velocity()), 0.05f) << "a disabled stick lets go";
}

TEST(OnScreenControlsTest, LookMotionFeedsTheCameraAxesForOneFrame) {
    testing_support::TestWorld tw;
    character::OnScreenControls* pad = nullptr;
    tw->Construct([&] { pad = &tw->Create<character::OnScreenControls>("LookPad"); });
    // Given before the step, which makes the motion readable through GetAxis, scaled by the
    // sensitivity.
    pad->Look({40, -20});
    tw.Step();
    EXPECT_FLOAT_EQ(character::OnScreenControls::GetAxis("Camera X"), 40 * pad->sensitivity);
    EXPECT_FLOAT_EQ(character::OnScreenControls::GetAxis("Camera Y"), -20 * pad->sensitivity);
    // With no new motion the axes must drop back to 0, or the camera would keep turning.
    tw.Step(2);
    EXPECT_EQ(character::OnScreenControls::GetAxis("Camera X"), 0);
    EXPECT_EQ(character::OnScreenControls::GetAxis("Camera Y"), 0);
}

}  // namespace
