/*
 * EaseOutCurve tabulates a cubic easing and EvaluateCurve reads such a table at a fraction of its
 * length.
 */
#include "game/wheel/WheelCurve.h"

#include <algorithm>

namespace wheel {

float EvaluateCurve(const std::vector<float>& samples, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Too few samples for a segment: falls back to a straight line.
    if (samples.size() < 2) return t;
    const float at = t * static_cast<float>(samples.size() - 1);
    // The cap keeps i + 1 in range at t = 1: five samples give at = 4, i = 3 and along = 1, the
    // last sample.
    const size_t i = std::min(static_cast<size_t>(at), samples.size() - 2);
    const float along = at - static_cast<float>(i);
    return samples[i] + (samples[i + 1] - samples[i]) * along;
}

std::vector<float> EaseOutCurve(int samples) {
    std::vector<float> curve;
    for (int i = 0; i < samples; ++i) {
        const float rest = 1 - static_cast<float>(i) / static_cast<float>(samples - 1);
        // Halfway, rest is 0.5 and the curve has already reached 0.875.
        curve.push_back(1 - rest * rest * rest);
    }
    return curve;
}

}  // namespace wheel
