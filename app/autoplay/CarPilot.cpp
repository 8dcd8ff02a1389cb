#include "app/autoplay/CarPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"

namespace autoplay {
namespace {

constexpr float kCornerReached = 9;  // metres: the next corner takes over
constexpr float kCruise = 32;        // m/s on a straight
constexpr float kCornerSpeed = 10;   // m/s through a right angle
constexpr float kBraking = 4.5f;     // m/s² a car sheds without locking its wheels
constexpr float kArrival = 12;       // m/s into the target
constexpr float kStuckSpeed = 0.8f;  // m/s: below this with the gas down, the car is held
constexpr float kStuckAfter = 1.5f;  // seconds
constexpr float kReverseFor = 1.6f;  // seconds of backing out

float Flat(const engine::Vector3& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

// Signed angle in degrees from `forward` to `to` on the ground plane, positive to the right.
float AngleTo(const engine::Vector3& forward, const engine::Vector3& to) {
    const float cross = forward.z * to.x - forward.x * to.z;
    const float dot = forward.x * to.x + forward.z * to.z;
    return std::atan2(cross, dot) * 57.29578f;
}

}  // namespace

void CarPilot::SetRoute(std::vector<engine::Vector3> route, bool ram) {
    route_ = std::move(route);
    next_ = 0;
    ram_ = ram;
}

PilotControls CarPilot::Steer(const engine::Vector3& position, const engine::Vector3& forward, float dt) {
    if (hasLast_ && dt > 0) speed_ = Flat(position - last_) / dt;
    last_ = position;
    hasLast_ = true;
    PilotControls c;
    if (route_.empty()) return c;
    // A corner is passed once it is near, or once the one after it is nearer.
    while (next_ + 1 < route_.size() && (Flat(route_[next_] - position) < kCornerReached ||
                                         Flat(route_[next_ + 1] - position) < Flat(route_[next_] - position)))
        ++next_;

    // Aim at the first corner at least a look-ahead away, which grows with speed.
    const float lookAhead = kCornerReached + speed_ * 0.5f;
    size_t aim = next_;
    while (aim + 1 < route_.size() && Flat(route_[aim] - position) < lookAhead) ++aim;
    const engine::Vector3 to = route_[aim] - position;
    const float angle = AngleTo(forward, to);

    if (reverseSeconds_ > 0) {
        reverseSeconds_ -= dt;
        c.vertical = -1;
        c.horizontal = angle > 0 ? -1.0f : 1.0f;  // backing, the wheel turns the other way
        return c;
    }
    c.horizontal = std::clamp(angle / 25.0f, -1.0f, 1.0f);

    // The fastest speed from which every bend within braking reach can still
    // be taken at the speed its angle allows, braking at what the tyres hold.
    float wanted = kCruise - (kCruise - kCornerSpeed) * std::clamp(std::abs(angle) / 90.0f, 0.0f, 1.0f);
    float along = Flat(route_[next_] - position);
    const float reach = speed_ * speed_ / (2 * kBraking) + 20;
    for (size_t i = next_; i < route_.size() && along < reach; ++i) {
        float allowed = kCruise;
        if (i + 1 < route_.size()) {
            const engine::Vector3 in = route_[i] - (i > next_ ? route_[i - 1] : position);
            const float bend = std::abs(AngleTo(in, route_[i + 1] - route_[i]));
            allowed = kCruise - (kCruise - kCornerSpeed) * std::clamp(bend / 90.0f, 0.0f, 1.0f);
        } else {
            allowed = ram_ ? kCruise : kArrival;  // the target: through it, not past it
        }
        wanted = std::min(wanted, std::sqrt(allowed * allowed + 2 * kBraking * along));
        if (i + 1 < route_.size()) along += Flat(route_[i + 1] - route_[i]);
    }
    if (speed_ < wanted - 1) {
        c.vertical = 1;
        c.nitro = std::abs(angle) < 8 && speed_ > 8 && wanted > kCruise - 1;
    } else if (speed_ > wanted + 1.5f) {
        c.vertical = -1;
        c.handbrake = std::abs(angle) > 60 && speed_ > 14;
    }

    stuckSeconds_ = (c.vertical > 0 && speed_ < kStuckSpeed) ? stuckSeconds_ + dt : 0;
    if (stuckSeconds_ > kStuckAfter) {
        stuckSeconds_ = 0;
        reverseSeconds_ = kReverseFor;
    }
    return c;
}

void ApplyControls(engine::World& world, const PilotControls& controls) {
    engine::InputSystem& input = engine::InputSystem::Of(world);
    input.SetAxis("Vertical", controls.vertical);
    input.SetAxis("Horizontal", controls.horizontal);
    input.SetKey(engine::KeyCode::Space, controls.handbrake);
    input.SetKey(engine::KeyCode::LeftShift, controls.nitro);
}

}  // namespace autoplay
