#pragma once
// Random numbers of the current world, seeded from the world's options so a run
// with a given seed repeats exactly.

#include <cstdint>
#include <random>

#include "engine/core/Reflection.h"

namespace engine {

class Random {
    PATROL_STATIC_CLASS(Random);

    // [min, max) for integers (min when the range is empty), [min, max] for floats.
    static int Range(int min, int max);
    static float Range(float min, float max);
    // [0, 1].
    static float value();
    static void InitState(uint32_t seed);
};

}  // namespace engine
