#pragma once
// Frame timing of the current world. deltaTime = min(real frame time, 1/3 s) x
// timeScale; inside FixedUpdate it reads fixedDeltaTime. Unscaled values run on
// while the time scale is 0.

#include <cstdint>

#include "engine/core/Reflection.h"

namespace engine {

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
    static void SetTimeScale(float scale);  // negative values are taken as 0
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static int frameCount();
};

}  // namespace engine
