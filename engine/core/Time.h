#pragma once
// Frame timing of the current world. deltaTime = min(real frame time, 1/3 s) x
// timeScale; inside FixedUpdate it reads fixedDeltaTime. Unscaled values run on
// while the time scale is 0.

#include <algorithm>
#include <cstdint>

#include "engine/core/Reflection.h"

namespace engine {

// The time scale is kept in [0, kMaxTimeScale] (NaN reads as 0), and a frame runs
// at most kMaxFixedStepsPerFrame fixed steps, dropping the rest: a frame that
// owes more physics than it can run would otherwise owe more every frame.
inline constexpr float kMaxTimeScale = 100;
inline constexpr int kMaxFixedStepsPerFrame = 50;
inline float SaneTimeScale(float scale) {
    return scale > 0 ? std::min(scale, kMaxTimeScale) : 0.0f;
}

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0;                  // scaled seconds since start
    double unscaledTime = 0;          // real seconds since start, clamped per frame as deltaTime
    double fixedTime = 0;             // scaled time of the last fixed step
    double realtimeSinceStartup = 0;  // the clock, unclamped
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

// Static front of the current world's time, as game code uses it.
class Time {
    PATROL_STATIC_CLASS(Time);

    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // kept within [0, kMaxTimeScale]
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static int frameCount();
};

}  // namespace engine
