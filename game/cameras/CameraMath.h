#pragma once
// Angle clamping and critically damped smoothing shared by the cameras.

#include <limits>

#include "engine/core/Math.h"

namespace cameras {

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

// Folds one turn off an angle just past ±360, then clamps it to [min, max].
float ClampAngle(float angle, float min, float max);

// Moves `current` towards `target` like a critically damped spring that
// settles in about `smoothTime` seconds, never overshooting the target.
// `velocity` carries the motion from call to call; `maxSpeed` limits how far
// behind the target the value may lag (maxSpeed x smoothTime).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kNoSpeedLimit);
engine::Vector3 SmoothDamp(const engine::Vector3& current, const engine::Vector3& target, engine::Vector3& velocity,
                           float smoothTime, float deltaTime, float maxSpeed = kNoSpeedLimit);

}  // namespace cameras
