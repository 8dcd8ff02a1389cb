/*
 * Draws numbers from the current world's generator, so all draws share one sequence, which
 * InitState restarts. With no current world, draws give the minimum and seeding does nothing.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace engine {
namespace {
std::mt19937* Generator() {
    World* w = World::Current();
    return w ? &w->random() : nullptr;
}
}  // namespace

PATROL_REFLECT(Random) {
    type.staticMethod("InitState", &Random::InitState);
    type.staticReadonly("value", &Random::value);
}

int Random::Range(int min, int max) {
    std::mt19937* g = Generator();
    if (!g || max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(*g);
}

float Random::Range(float min, float max) {
    std::mt19937* g = Generator();
    if (!g || max <= min) return min;
    return min + (max - min) * std::uniform_real_distribution<float>(0.0f, 1.0f)(*g);
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

void Random::InitState(uint32_t seed) {
    if (std::mt19937* g = Generator()) g->seed(seed);
}

}  // namespace engine
