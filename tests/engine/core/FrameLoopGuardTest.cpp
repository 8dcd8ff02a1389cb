// The frame loop stays bounded whatever the time settings: a frame always ends.

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/World.h"
#include "support/TestWorld.h"

namespace core_test {
namespace {

using engine::Time;
using testing_support::TestWorld;

class StepCounter : public engine::Behaviour {
    PATROL_OBJECT(StepCounter, engine::Behaviour);
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};
PATROL_REFLECT(StepCounter) {}

TEST(FrameLoopGuard, TimeScaleIsKeptInASaneRange) {
    TestWorld tw;
    const struct {
        float given, kept;
    } cases[] = {{1e30f, engine::kMaxTimeScale},
                 {std::numeric_limits<float>::infinity(), engine::kMaxTimeScale},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {-3, 0},
                 {0.2f, 0.2f}};
    for (const auto& c : cases) {
        Time::SetTimeScale(c.given);
        EXPECT_EQ(Time::timeScale(), c.kept) << c.given;
    }
    tw->time().timeScale = 1e30f;  // written past the setter
    tw.Step();
    EXPECT_EQ(Time::timeScale(), engine::kMaxTimeScale);
}

TEST(FrameLoopGuard, AFrameRunsAtMostItsShareOfFixedSteps) {
    TestWorld tw;
    StepCounter& counter = tw->Create<StepCounter>("c");
    Time::SetTimeScale(engine::kMaxTimeScale);
    Time::SetFixedDeltaTime(0.0001f);
    tw.clock().Advance(5);  // a stall, clamped to 1/3 s, times 100, in steps of 0.1 ms
    tw->Frame();
    EXPECT_EQ(counter.steps, engine::kMaxFixedStepsPerFrame);
    // The debt is dropped, not carried into the next frames.
    Time::SetTimeScale(1);
    Time::SetFixedDeltaTime(0.02f);
    counter.steps = 0;
    tw.StepSeconds(1);
    EXPECT_NEAR(counter.steps, 50, 1);
}

}  // namespace
}  // namespace core_test
