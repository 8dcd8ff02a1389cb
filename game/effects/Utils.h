#pragma once
// Small vector helpers of the effects.

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

class Utils {
    PATROL_STATIC_CLASS(Utils);

    // Moves x and z a 1 / InverseSpeed part of the way to `target` where they
    // differ by at least 0.001; y is returned as it was.
    static engine::Vector3 SmoothVector(engine::Vector3 current, engine::Vector3 target, float InverseSpeed);
};
