/*
 * Checks the spring smoothing used by the cameras against the closed formula for critical damping,
 * stepping it at a fixed rate while it carries its velocity from call to call. Further tests cover
 * a zero or very long time step and the speed limit of the vector form.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CameraTestSupport.h"
#include "game/cameras/CameraMath.h"

namespace cameras_test {
namespace {

using engine::Vector3;

struct SpringCase {
    float from, to, smoothTime;
};

// Critically damped: (1 + wt) e^-wt of the gap is left after t, w = 2 / smoothTime.
TEST(SmoothDampTest, ClosesTheGapLikeACriticallyDampedSpringWithoutOvershoot) {
    const SpringCase cases[] = {{0, 10, 0.15f}, {5, -3, 0.6f}, {-1, 1, 0.1f}};
    constexpr float dt = 1.0f / 60;
    for (const SpringCase& c : cases) {
        float value = c.from, velocity = 0;
        // Runs for one smoothTime, for example 0.6 s at 60 Hz is 36 steps. There wt = 2, so 3
        // e^-2, about 41% of the gap, should remain.
        const int steps = static_cast<int>(std::round(c.smoothTime / dt));
        for (int i = 0; i < steps; ++i) {
            const float next = cameras::SmoothDamp(value, c.to, velocity, c.smoothTime, dt);
            ASSERT_LE(std::abs(c.to - next), std::abs(c.to - value)) << c.smoothTime;
            value = next;
        }
        const float left = (c.to - value) / (c.to - c.from);
        EXPECT_NEAR(left, 3 * std::exp(-2.0f), 0.03f) << c.smoothTime;
        for (int i = 0; i < 600; ++i) {
            value = cameras::SmoothDamp(value, c.to, velocity, c.smoothTime, dt);
            // Multiplying by the signed gap makes both checks work for falling values too, such as
            // 5 to -3.
            ASSERT_GE((value - c.from) * (c.to - c.from), 0) << "went back past the start";
            ASSERT_LE((value - c.to) * (c.to - c.from), 0) << "overshot";
        }
        EXPECT_NEAR(value, c.to, 1e-4f);
    }
}

TEST(SmoothDampTest, ALongStepOrAStillTimeStaysStable) {
    float velocity = 0;
    EXPECT_EQ(cameras::SmoothDamp(2, 8, velocity, 0.2f, 0), 2);
    const float next = cameras::SmoothDamp(2, 8, velocity, 0.2f, 5);
    EXPECT_GE(next, 2);
    EXPECT_LE(next, 8);
}

TEST(SmoothDampTest, TheVectorSpringKeepsUnderItsSpeedLimit) {
    Vector3 value{0}, velocity{0};
    const Vector3 goal{100, 0, 100};
    constexpr float dt = 0.02f;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 next = cameras::SmoothDamp(value, goal, velocity, 0.6f, dt, 80);
        // At 80 units per second and 0.02 s a step may cover 1.6 units; the small extra absorbs
        // rounding.
        ASSERT_LE(glm::length(next - value), 80 * dt + 1e-3f) << "step " << i;
        value = next;
    }
    EXPECT_TRUE(Near(value, goal));
}

}  // namespace
}  // namespace cameras_test
