/*
 * Turns a relative wait into a deadline on the real clock.
 */
#include "game/effects/TextType.h"

PATROL_REFLECT(TextType) {}

engine::Routine TextType::WaitForRealSeconds(float time) {
    co_await effects::WaitForRealTimeReached(effects::RealNow() + time);
}
