/*
 * Checks the game clock against the real one, and the random numbers drawn from a seeded world.
 * Each time test moves the TestWorld's clock and reads the static Time values, while FixedCounter
 * counts the fixed steps that this yields. Scale, pause and clamping affect game time but leave
 * unscaled time running.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "support/TestWorld.h"

namespace core_test {
namespace {

using engine::Time;
using testing_support::TestWorld;

// Counts fixed steps and keeps the delta seen inside the last one, where Time::deltaTime gives the
// fixed step instead of the frame's length.
class FixedCounter : public engine::Behaviour {
    PATROL_OBJECT(FixedCounter, engine::Behaviour);
    int steps = 0;
    float seenFixedDelta = 0;
    void FixedUpdate() override {
        ++steps;
        seenFixedDelta = Time::deltaTime();
    }
};
PATROL_REFLECT(FixedCounter) {}

TEST(Time, DeltaIsClampedAndScaledWhileUnscaledTimeRunsOn) {
    TestWorld tw;
    tw.Step();
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 60, 1e-6);
    Time::SetTimeScale(0.2f);
    tw.Step();
    EXPECT_NEAR(Time::deltaTime(), 0.2 / 60, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 60, 1e-6);
    Time::SetTimeScale(1);
    // The frame is run by hand so that it sees the 5 s at once. Its delta is cut to 1/3 s, yet
    // realtimeSinceStartup keeps the full 5 s plus the two earlier frames.
    tw.clock().Advance(5);  // a stall: one frame of 5 s
    tw->Frame();
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 3, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5 + 2.0 / 60, 1e-4);
    EXPECT_EQ(Time::frameCount(), 3);
    Time::SetTimeScale(-1);
    EXPECT_EQ(Time::timeScale(), 0) << "a negative scale is taken as 0";
}

TEST(Time, FixedStepsFollowScaledTimeAtTheirOwnRate) {
    TestWorld tw;
    FixedCounter& c = tw->Create<FixedCounter>("c");
    tw.StepSeconds(1);
    EXPECT_EQ(c.steps, 50);
    EXPECT_FLOAT_EQ(c.seenFixedDelta, 0.02f);
    Time::SetTimeScale(0);
    tw.StepSeconds(1);
    EXPECT_EQ(c.steps, 50) << "time scale 0 stops the fixed steps";
    // One real second is now two game seconds, which is 100 steps of 0.02 s on top of the 50.
    Time::SetTimeScale(2);
    tw.StepSeconds(1);
    EXPECT_EQ(c.steps, 150);
}

TEST(Time, APausedApplicationRunsNoGameTimeUntilItResumes) {
    TestWorld tw;
    FixedCounter& c = tw->Create<FixedCounter>("c");
    tw.StepSeconds(1);
    const float gameTime = Time::time();
    const float realTime = Time::unscaledTime();
    tw->SetApplicationPaused(true);
    tw.StepSeconds(2);
    EXPECT_EQ(Time::deltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::time(), gameTime);
    EXPECT_EQ(c.steps, 50) << "no physics steps under a full-screen advert";
    EXPECT_NEAR(Time::unscaledTime(), realTime + 2, 0.05) << "real time goes on";
    // The two paused seconds are not caught up: the next second adds 50 steps, not 150.
    tw->SetApplicationPaused(false);
    tw.StepSeconds(1);
    EXPECT_NEAR(Time::time(), gameTime + 1, 0.05);
    EXPECT_EQ(c.steps, 100);
}

}  // namespace
}  // namespace core_test

namespace core_test {
namespace {

TEST(Random, RepeatsForASeedAndKeepsToItsRanges) {
    auto draw = [](uint32_t seed) {
        engine::WorldOptions options;
        options.seed = seed;
        // The seed reaches the static Random through the world, which is gone again when the
        // lambda returns.
        engine::World world(std::move(options));
        std::vector<int> out;
        for (int i = 0; i < 200; ++i) out.push_back(engine::Random::Range(0, 3));
        return out;
    };
    const auto a = draw(7);
    EXPECT_EQ(a, draw(7));
    EXPECT_NE(a, draw(8));
    EXPECT_EQ(*std::max_element(a.begin(), a.end()), 2) << "the upper bound of an int range is excluded";
    EXPECT_EQ(*std::min_element(a.begin(), a.end()), 0);
    testing_support::TestWorld tw;
    // An empty range gives its lower bound.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    const float f = engine::Random::Range(1.0f, 2.0f);
    // Unlike the int version, a float range may return its upper bound.
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
}

}  // namespace
}  // namespace core_test
