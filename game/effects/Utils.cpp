#include "game/effects/Utils.h"

#include <cmath>

PATROL_REFLECT(Utils) {
    type.staticMethod("SmoothVector", &Utils::SmoothVector);
}

namespace {

float Smooth(float current, float target, float inverseSpeed) {
    const float gap = target - current;
    return std::abs(gap) >= 0.001f ? current + gap / inverseSpeed : current;
}

}  // namespace

engine::Vector3 Utils::SmoothVector(engine::Vector3 current, engine::Vector3 target, float InverseSpeed) {
    return {Smooth(current.x, target.x, InverseSpeed), current.y, Smooth(current.z, target.z, InverseSpeed)};
}
