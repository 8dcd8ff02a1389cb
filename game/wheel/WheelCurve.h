#pragma once
// An easing curve as evenly spaced samples of the turned fraction over the
// elapsed fraction 0..1, read between samples by straight lines.

#include <vector>

namespace wheel {

float EvaluateCurve(const std::vector<float>& samples, float t);
// Fast at first, settling gently at the end (a cubic ease-out).
std::vector<float> EaseOutCurve(int samples = 33);

}  // namespace wheel
