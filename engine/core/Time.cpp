/*
 * Serves the static time queries from the TimeState of whichever world is current at the moment of
 * the call, and exposes them to reflection. The getters look the world up afresh and fall back to
 * neutral defaults when there is none, while the setters then do nothing. The world advances the
 * clocks in its frame loop; only the time scale and the fixed step are writable here.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {
TimeState* Current() {
    World* w = World::Current();
    return w ? &w->time() : nullptr;
}
}  // namespace

PATROL_REFLECT(Time) {
    type.staticProperty("timeScale", &Time::timeScale, &Time::SetTimeScale);
    type.staticProperty("fixedDeltaTime", &Time::fixedDeltaTime, &Time::SetFixedDeltaTime);
    type.staticReadonly("deltaTime", &Time::deltaTime);
    type.staticReadonly("unscaledDeltaTime", &Time::unscaledDeltaTime);
    type.staticReadonly("time", &Time::time);
    type.staticReadonly("unscaledTime", &Time::unscaledTime);
    type.staticReadonly("realtimeSinceStartup", &Time::realtimeSinceStartup);
    type.staticReadonly("frameCount", &Time::frameCount);
}

float Time::deltaTime() {
    const TimeState* t = Current();
    if (!t) return 0;
    // During a fixed step the same call gives the step length, so movement code works unchanged in
    // Update and FixedUpdate.
    return t->inFixedStep ? t->fixedDeltaTime : t->deltaTime;
}
float Time::unscaledDeltaTime() {
    const TimeState* t = Current();
    return t ? t->unscaledDeltaTime : 0;
}
float Time::timeScale() {
    const TimeState* t = Current();
    return t ? t->timeScale : 1;
}
void Time::SetTimeScale(float scale) {
    if (TimeState* t = Current()) t->timeScale = SaneTimeScale(scale);
}
float Time::fixedDeltaTime() {
    const TimeState* t = Current();
    return t ? t->fixedDeltaTime : 0.02f;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step positive, because World::RunFixedSteps subtracts it until less than
    // one step is left. NaN also ends up as the floor, since the comparison fails and max returns
    // its first argument.
    if (TimeState* t = Current()) t->fixedDeltaTime = std::max(0.0001f, seconds);
}
float Time::time() {
    const TimeState* t = Current();
    if (!t) return 0;
    return static_cast<float>(t->inFixedStep ? t->fixedTime : t->time);
}
float Time::unscaledTime() {
    const TimeState* t = Current();
    return t ? static_cast<float>(t->unscaledTime) : 0;
}
float Time::realtimeSinceStartup() {
    const TimeState* t = Current();
    return t ? static_cast<float>(t->realtimeSinceStartup) : 0;
}
int Time::frameCount() {
    const TimeState* t = Current();
    return t ? static_cast<int>(t->frameCount) : 0;
}

}  // namespace engine
