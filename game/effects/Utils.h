#pragma once
// Small helpers shared by the effects and the screens.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

class Utils {
    PATROL_STATIC_CLASS(Utils);

    // Moves x and z a 1 / InverseSpeed part of the way to `target` where they
    // differ by at least 0.001; y is returned as it was.
    static engine::Vector3 SmoothVector(engine::Vector3 current, engine::Vector3 target, float InverseSpeed);
    // Thousands in groups of three separated by one space, no decimals:
    // 1234567 gives "1 234 567", -4500 gives "-4 500".
    static std::string FormatSpaceNumber(int number);
};
