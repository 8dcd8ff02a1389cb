/*
 * Steps a test world through simulated time and checks how Animator and ParticleSystem advance,
 * stop and report their state. Expected times follow from lengths, speeds and time scale, so the
 * checks need no real waiting. Animator tests share a fixture with three states; the particle
 * tests build their own world, one for each case where settings differ.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "support/TestWorld.h"

namespace render_test {
namespace {

using engine::Animator;
using engine::ParticleSystem;

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : animator(tw->Create<Animator>("bar")) {
        // Idle is added first and is therefore the state the animator starts in. It lasts one
        // second and loops; the other two last half a second and play once.
        animator.AddState("Idle", 1, true);
        animator.AddState("Raise", 0.5f);
        animator.AddState("Lower", 0.5f);
    }
    // Must stay declared before animator: members are initialised in this order, and the reference
    // is obtained from this world.
    testing_support::TestWorld tw;
    Animator& animator;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndPlaysStatesByName) {
    EXPECT_EQ(animator.currentState(), "Idle");
    animator.Play("Raise");
    EXPECT_TRUE(animator.IsInState("Raise"));
    EXPECT_EQ(animator.normalizedTime(), 0);
    // An unknown name leaves the current state alone and is reported in the log.
    animator.Play("Missing");
    EXPECT_EQ(animator.currentState(), "Raise");
    EXPECT_TRUE(tw.LogContains("Animator on 'bar': there is no state 'Missing' to play"));
}

TEST_F(AnimatorTest, TimeRunsOnScaledTimeAtItsSpeedWhileEnabled) {
    struct Case {
        const char* state;
        float speed, timeScale;
        bool enabled;
        float after30Frames;  // normalized time after 0.5 s
    };
    // Normalized time is elapsed time times speed times scale, divided by the state's length.
    // Raise at scale 0.5 gives 0.5 * 0.5 / 0.5 = 0.5; at speed 2 it would reach 2 but is held at
    // 1, while looping Idle at speed 3 goes on to 1.5.
    const Case cases[] = {
        {"Idle", 1, 1, true, 0.5f},     {"Idle", 2, 1, true, 1.0f},
        {"Idle", 1, 0, true, 0.0f},     {"Idle", 3, 1, true, 1.5f},  // looping: whole loops count up
        {"Raise", 2, 1, true, 1.0f},                                 // a one-shot stops at its end
        {"Raise", 1, 0.5f, true, 0.5f}, {"Raise", 1, 1, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " speed " << c.speed << " scale " << c.timeScale);
        engine::Time::SetTimeScale(c.timeScale);
        animator.SetEnabled(c.enabled);
        animator.SetSpeed(c.speed);
        // Play restarts a state even if it is already current. Without that, the second Idle case
        // would begin at 0.5 and end at 1.5 instead of 1.0.
        animator.Play(c.state);
        tw.Step(30);
        EXPECT_NEAR(animator.normalizedTime(), c.after30Frames, 1e-3f);
    }
}

TEST_F(AnimatorTest, ParametersKeepTheirKindAndValue) {
    animator.SetBool("open", true);
    animator.SetFloat("speed", 2.5f);
    // Too large for a float to hold exactly (the nearest is 123456792), so storing integers as
    // floats would show up here.
    animator.SetInteger("gear", 123456789);
    animator.SetTrigger("hit");
    EXPECT_TRUE(animator.GetBool("open"));
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 2.5f);
    EXPECT_EQ(animator.GetInteger("gear"), 123456789);
    EXPECT_TRUE(animator.IsTriggerSet("hit"));
    EXPECT_FALSE(animator.GetBool("speed"));  // a float read as a bool is unset
    animator.ResetTrigger("hit");
    EXPECT_FALSE(animator.IsTriggerSet("hit"));
    EXPECT_FALSE(animator.GetBool("never set"));
}

TEST_F(AnimatorTest, OperationsAreReachableByName) {
    const engine::TypeInfo& type = engine::TypeOf<Animator>();
    const engine::Value play[] = {engine::Value("Lower")};
    ASSERT_TRUE(type.Call(animator, "Play", play).ok);
    EXPECT_EQ(animator.currentState(), "Lower");
    const engine::Value flag[] = {engine::Value("open"), engine::Value(true)};
    ASSERT_TRUE(type.Call(animator, "SetBool", flag).ok);
    EXPECT_TRUE(animator.GetBool("open"));
    EXPECT_EQ(type.FindField("currentState")->get(animator).as<std::string>(), "Lower");
}

TEST(ParticleSystem, PlaysForItsDurationAndLifetimeUnlessLooping) {
    struct Case {
        bool loop;
        float duration, lifetime;
        double playingUntil;  // seconds; < 0: never stops
    };
    // A one-shot effect plays for its duration plus the lifetime of its last particles: 1 + 0.5 =
    // 1.5 s, or 2 + 0 = 2 s.
    for (const Case c : {Case{false, 1, 0.5f, 1.5}, Case{false, 2, 0, 2}, Case{true, 1, 0.5f, -1}}) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " duration " << c.duration);
        testing_support::TestWorld tw;
        ParticleSystem* effect = nullptr;
        tw->Construct([&] {
            effect = tw->CreateGameObject("sparks").AddComponent<ParticleSystem>();
            effect->SetLoop(c.loop);
            effect->SetDuration(c.duration);
            effect->SetStartLifetime(c.lifetime);
        });
        EXPECT_TRUE(effect->isPlaying());  // plays on awake
        // A looping effect has no end to test around, so it is simply watched for about 10 s.
        const double end = c.playingUntil < 0 ? 10 : c.playingUntil;
        tw.StepSeconds(end - 0.05);
        EXPECT_TRUE(effect->isPlaying());
        // Emission ends before playing does: in the first case 1.45 s is past the duration of 1 s,
        // yet particles are still alive. In the second, 1.95 s is within 2 s, so it still emits.
        EXPECT_EQ(effect->isEmitting(), c.loop || end - 0.05 < c.duration);
        tw.StepSeconds(0.1);
        EXPECT_EQ(effect->isPlaying(), c.playingUntil < 0);
    }
}

TEST(ParticleSystem, PauseHoldsTimeAndStopOrDeactivationEndsIt) {
    testing_support::TestWorld tw;
    ParticleSystem& effect = tw->Create<ParticleSystem>("smoke");
    effect.SetLoop(false);
    effect.SetDuration(1);
    effect.SetStartLifetime(0);
    tw.StepSeconds(0.5);
    effect.Pause();
    EXPECT_TRUE(effect.isPaused());
    EXPECT_FALSE(effect.isPlaying());
    tw.StepSeconds(3);
    EXPECT_NEAR(effect.time(), 0.5f, 1e-3f);
    effect.Play();
    // Played time is now 0.5 + 0.4 = 0.9 s of 1 s. Had the pause counted, the effect would be over
    // already.
    tw.StepSeconds(0.4);
    EXPECT_TRUE(effect.isPlaying());
    effect.Stop();
    EXPECT_TRUE(effect.isStopped());

    // Looping rules out a natural end, so only the deactivation can have stopped it.
    effect.SetLoop(true);
    effect.Play();
    effect.gameObject().SetActive(false);
    EXPECT_TRUE(effect.isStopped());
    // Cleared before reactivating, to show that an effect stopped this way does not resume by
    // itself.
    effect.SetPlayOnAwake(false);
    effect.gameObject().SetActive(true);
    EXPECT_FALSE(effect.isPlaying());
}

}  // namespace
}  // namespace render_test
