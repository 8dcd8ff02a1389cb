/*
 * Does the rotation, angle and interpolation arithmetic behind the engine's degree-based
 * conventions. The functions hold no state: angles come in as degrees, become radians only around
 * GLM and trigonometric calls, and go back out as degrees. LerpAngle gets the short way round from
 * DeltaAngle, which wraps with Repeat, and the Lerp and Slerp functions limit t to [0, 1] through
 * Clamp01.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::math {
namespace {

// fmod keeps the sign of its input, so -30 stays -30 there and becomes 330 here.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // fmod can leave values a hair under 360 that print as 360.
    if (d >= 359.9999f) d = 0;
    return d;
}

}  // namespace

Quaternion Euler(const Vector3& degrees) {
    const Quaternion yaw = glm::angleAxis(degrees.y * kDeg2Rad, kUp);
    const Quaternion pitch = glm::angleAxis(degrees.x * kDeg2Rad, kRight);
    const Quaternion roll = glm::angleAxis(degrees.z * kDeg2Rad, kForward);
    return yaw * pitch * roll;
}

Vector3 EulerAngles(const Quaternion& q) {
    // R = Ry * Rx * Rz; m[col][row] in GLM.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float r12 = m[2][1];  // row 1, column 2 = -sin(pitch)
    float pitch, yaw, roll;
    // Near a pitch of 90 degrees either way, both atan2 arguments for yaw shrink towards 0 and so
    // do those for roll, so this form is used only away from there.
    if (std::abs(r12) < 0.99999f) {
        pitch = std::asin(-r12);
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all of the turn into yaw.
        pitch = r12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    return {Wrap360(pitch * kRad2Deg), Wrap360(yaw * kRad2Deg), Wrap360(roll * kRad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float len = glm::length(axis);
    if (len < 1e-6f) return Quaternion(1, 0, 0, 0);
    return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return Quaternion(1, 0, 0, 0);
    const Vector3 f = forward / len;
    // With up along Y and forward along Z this gives X, the engine's right; swapping the operands
    // would give left.
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight along `up`: any right axis will do.
        r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kForward, f);
    }
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. The cap keeps
    // rounding from pushing acos out of its domain.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // A difference under about 0.16 degrees counts as 0, and RotateTowards then returns its
    // target.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

float Angle(const Vector3& from, const Vector3& to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0;
    return std::acos(Clamp(glm::dot(from, to) / denom, -1, 1)) * kRad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // About up, forward to right gives +90 and right to forward gives -90.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

float Clamp(float value, float lo, float hi) {
    return value < lo ? lo : (value > hi ? hi : value);
}
float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float t, float length) {
    // For t = -30 and length = 360, floor gives -1 and the result is 330. The length must not be
    // 0, as it divides t.
    return Clamp(t - std::floor(t / length) * length, 0, length);
}

float DeltaAngle(float a, float b) {
    // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 becomes -20.
    float d = Repeat(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    const Vector3 d = target - current;
    const float dist = glm::length(d);
    // The zero test matters when maxDelta is negative: the first test then fails, and the step
    // below would divide by 0.
    if (dist <= maxDelta || dist == 0) return target;
    return current + d / dist * maxDelta;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float Magnitude(const Vector3& v) {
    return glm::length(v);
}

Vector3 Normalized(const Vector3& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3(0);
}

float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 at 1000, and has a floor near 1e-6 so that
    // values around 0 can still match.
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::epsilon() * 8);
}

}  // namespace engine::math
