/*
 * Provides an angle clamp and a critically damped spring for numbers and vectors. The spring's
 * only memory is the velocity reference, so the caller keeps one per smoothed value and passes it
 * back each frame.
 */
#include "game/cameras/CameraMath.h"

#include <algorithm>
#include <cmath>

namespace cameras {
namespace {

// The spring's decay over one step, a rational fit of exp(-omega * dt) that
// stays stable for long steps.
float Decay(float omega, float deltaTime) {
    const float x = omega * deltaTime;
    // For a smooth time of 0.1 and a step of 0.02, omega is 20 and x is 0.4, giving about 0.67, as
    // exp(-0.4) does.
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

// Undoes a single turn at most: 370 becomes 10, but 350 stays 350 and is cut to max.
float ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::math::Clamp(angle, min, max);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // A step of no length leaves the velocity untouched.
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = Decay(omega, deltaTime);
    const float maxLag = maxSpeed * smoothTime;
    // Limiting the lag limits the speed; the spring then heads for a nearer goal.
    const float lag = std::clamp(current - target, -maxLag, maxLag);
    const float goal = current - lag;
    const float push = (velocity + omega * lag) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    // From 0 towards 1 at rest, with the numbers in Decay, push is -0.4 and next is 1 - 1.4 *
    // 0.67, about 0.06.
    float next = goal + (lag + push) * decay;
    // Past the target: stop on it rather than swing back.
    if ((target - current > 0) == (next > target)) {
        next = target;
        velocity = 0;
    }
    return next;
}

engine::Vector3 SmoothDamp(const engine::Vector3& current, const engine::Vector3& target, engine::Vector3& velocity,
                           float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = Decay(omega, deltaTime);
    engine::Vector3 lag = current - target;
    const float maxLag = maxSpeed * smoothTime;
    const float lagLength = glm::length(lag);
    // Scaled as a whole, so the direction is kept.
    if (lagLength > maxLag) lag *= maxLag / lagLength;
    const engine::Vector3 goal = current - lag;
    const engine::Vector3 push = (velocity + omega * lag) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    engine::Vector3 next = goal + (lag + push) * decay;
    // A positive product means the step went beyond the target.
    if (glm::dot(target - current, next - target) > 0) {
        next = target;
        velocity = engine::Vector3(0);
    }
    return next;
}

}  // namespace cameras
