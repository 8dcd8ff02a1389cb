#include "app/autoplay/CarPilot.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"

namespace autoplay {
namespace {

constexpr float kCornerReached = 9;  // metres: the next corner takes over
constexpr float kCruise = 38;        // m/s on a straight
constexpr float kCornerSpeed = 10;   // m/s through a right angle
constexpr float kBraking = 4.5f;     // m/s² a car sheds without locking its wheels
constexpr float kBrakeLag = 2.0f;    // seconds before the brakes bite: the gas lets go and the pedal comes in gradually
constexpr float kBendSpan = 14;      // metres each side of a point over which its bend is measured
constexpr float kArrival = 12;       // m/s into the target
constexpr float kStuckSpeed = 0.8f;  // m/s: below this with the gas down, the car is held
constexpr float kStuckAfter = 1.5f;  // seconds
constexpr float kReverseFor = 1.6f;  // seconds of backing out
constexpr float kDetour = 12;        // metres beside where the car was held that the way round leads
constexpr float kStillFor = 0.1f;    // seconds without a move before the car counts as standing
constexpr float kMostShed = 10;      // m/s² a braking car can shed: beyond it, it hit something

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

engine::Vector3 CarPilot::PointBefore(size_t i, const engine::Vector3& position) const {
    for (size_t k = i; k > next_; --k)
        if (Flat(route_[i] - route_[k - 1]) >= kBendSpan) return route_[k - 1];
    return position;
}

engine::Vector3 CarPilot::PointAfter(size_t i) const {
    for (size_t k = i + 1; k < route_.size(); ++k)
        if (Flat(route_[k] - route_[i]) >= kBendSpan) return route_[k];
    return route_.back();
}

void CarPilot::SetRoute(std::vector<engine::Vector3> route, bool ram) {
    route_ = std::move(route);
    next_ = 0;
    ram_ = ram;
}

PilotControls CarPilot::Steer(const engine::Vector3& position, const engine::Vector3& forward, float dt) {
    // A frame in which physics did not step leaves the car where it was: the
    // speed is measured over the time since the car last moved, or a still
    // frame would read as a stop and teach the pilot brakes it does not have.
    sampleSeconds_ += dt;
    const float moved = hasLast_ ? Flat(position - last_) : 0.0f;
    if (!hasLast_ || moved > 1e-4f || sampleSeconds_ > kStillFor) {
        const float before = speed_;
        const float seconds = sampleSeconds_;
        if (hasLast_ && seconds > 0) speed_ = moved / seconds;
        // What the brakes shed here is what the tyres hold: snow holds less.
        if (braked_ && before > 6 && seconds > 0) {
            const float shed = std::min((before - speed_) / seconds, kMostShed);
            if (shed > 0) braking_ = std::clamp(braking_ * 0.97f + shed * 0.8f * 0.03f, 1.5f, 8.0f);
        }
        last_ = position;
        hasLast_ = true;
        sampleSeconds_ = 0;
    }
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
    const float reach = speed_ * speed_ / (2 * braking_) + speed_ * kBrakeLag + 20;
    const float corner = kCornerSpeed * std::sqrt(braking_ / kBraking);
    for (size_t i = next_; i < route_.size() && along < reach; ++i) {
        float allowed = kCruise;
        if (i + 1 < route_.size()) {
            // A junction's turn spreads over several lane points: the bend is
            // measured from a little before the point to a little after it.
            const float bend = std::abs(AngleTo(route_[i] - PointBefore(i, position), PointAfter(i) - route_[i]));
            allowed = kCruise - (kCruise - corner) * std::clamp(bend / 90.0f, 0.0f, 1.0f);
        } else {
            allowed = ram_ ? kCruise : kArrival;  // the target: through it, not past it
        }
        const float braking = std::max(0.0f, along - speed_ * kBrakeLag);
        wanted = std::min(wanted, std::sqrt(allowed * allowed + 2 * braking_ * braking));
        if (i + 1 < route_.size()) along += Flat(route_[i + 1] - route_[i]);
    }
    braked_ = false;
    if (speed_ < wanted - 1) {
        c.vertical = 1;
        c.nitro = std::abs(angle) < 8 && speed_ > 8 && wanted > kCruise - 1;
    } else if (speed_ > wanted + 1.5f) {
        c.vertical = -1;
        c.handbrake = std::abs(angle) > 60 && speed_ > 14;
        braked_ = !c.handbrake;
    }

    stuckSeconds_ = (c.vertical > 0 && speed_ < kStuckSpeed) ? stuckSeconds_ + dt : 0;
    if (stuckSeconds_ > kStuckAfter) {
        stuckSeconds_ = 0;
        reverseSeconds_ = kReverseFor;
        // Driving at the same thing again would only stop the car again: the
        // way goes round it, beside the point it was held at, a side each time.
        const engine::Vector3 ahead = Flat(to) > 1e-3f ? to / Flat(to) : forward;
        const engine::Vector3 side = engine::Vector3{ahead.z, 0, -ahead.x} * (detourLeft_ ? -kDetour : kDetour);
        detourLeft_ = !detourLeft_;
        route_.insert(route_.begin() + static_cast<std::ptrdiff_t>(next_), position + side);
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
