/*
 * Eases vectors and groups the digits of integers, keeping no state between calls.
 */
#include "game/effects/Utils.h"

#include <cmath>
#include <cstdint>

PATROL_REFLECT(Utils) {
    type.staticMethod("SmoothVector", &Utils::SmoothVector);
    type.staticMethod("FormatSpaceNumber", &Utils::FormatSpaceNumber);
}

namespace {

// With an inverseSpeed of 6, 0 moves toward 0.6 by 0.1. The divisor must not be 0.
float Smooth(float current, float target, float inverseSpeed) {
    const float gap = target - current;
    return std::abs(gap) >= 0.001f ? current + gap / inverseSpeed : current;
}

}  // namespace

engine::Vector3 Utils::SmoothVector(engine::Vector3 current, engine::Vector3 target, float InverseSpeed) {
    return {Smooth(current.x, target.x, InverseSpeed), current.y, Smooth(current.z, target.z, InverseSpeed)};
}

std::string Utils::FormatSpaceNumber(int number) {
    // Widened first: the magnitude of INT_MIN does not fit an int.
    const int64_t value = number;
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A space goes where the digits left are a multiple of three: 12345 splits before the 3,
        // while 123 gets no leading space.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}
