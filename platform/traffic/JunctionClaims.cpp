/*
 * Keeps the queue of cars that want to cross one junction and decides which may go. A request
 * first drops stale claims, then finds or adds the car's own, then compares its way with those
 * that have precedence. Live claims fill the front of one vector in order of arrival, and that
 * order is the priority, so compaction must not reorder them.
 */
#include "platform/traffic/JunctionClaims.h"

#include <algorithm>
#include <limits>

#include "platform/traffic/TrafficCar.h"

namespace traffic {
namespace {

using engine::Vector3;

// Shortest distance between segments p1-q1 and p2-q2: finds the closest parameters s and t along
// each, clamped to 0..1. When clamping moves t, s is worked out again for that end.
float SegmentDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    // Flat: ways at different heights of one junction still meet.
    p1.y = q1.y = p2.y = q2.y = 0;
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    // Segments shorter than about a millimetre count as points, which avoids dividing by zero.
    if (a < 1e-6f && e < 1e-6f) return glm::length(r);
    if (a < 1e-6f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e < 1e-6f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2), denom = a * e - b * b;
            s = denom > 1e-6f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return glm::length((p1 + d1 * s) - (p2 + d2 * t));
}

}  // namespace

bool JunctionClaims::Crosses(const JunctionMovement& a, const JunctionMovement& b, float clearance) {
    // The same way in and out: these cars follow one another, and the gap keeping holds them
    // apart.
    if (a.firstInside == b.firstInside && a.exit == b.exit) return false;
    if (a.exit == b.exit) return true;  // merging into one lane
    for (size_t i = 0; i + 1 < a.path.size(); ++i)
        for (size_t j = 0; j + 1 < b.path.size(); ++j)
            if (SegmentDistance(a.path[i], a.path[i + 1], b.path[j], b.path[j + 1]) < clearance) return true;
    return false;
}

template <class Keep>
void JunctionClaims::Compact(Keep keep) {
    size_t kept = 0;
    for (size_t i = 0; i < live_; ++i) {
        if (!keep(claims_[i])) continue;
        // Swapping instead of overwriting keeps the dropped claim's path buffer for reuse.
        if (kept != i) std::swap(claims_[kept], claims_[i]);
        ++kept;
    }
    // Spare slots must not go on referring to cars.
    for (size_t i = kept; i < live_; ++i) claims_[i].car = {};
    live_ = kept;
}

void JunctionClaims::DropLapsed(double now) {
    // With forgetAfter at 0.5, a claim last seen at 10.0 is dropped by a request at 10.6.
    Compact([&](const Claim& c) { return c.car && c.car->isActiveAndEnabled() && c.seen >= now - forgetAfter; });
}

bool JunctionClaims::Request(TrafficCar& car, const JunctionMovement& movement, double now, bool inside) {
    DropLapsed(now);
    auto own = std::find_if(begin(), end(), [&](const Claim& c) { return c.car.get() == &car; });
    if (own == end()) {
        if (live_ == claims_.size()) claims_.emplace_back();
        Claim& slot = claims_[live_++];
        slot.car = engine::Ref<TrafficCar>(&car);
        slot.movement = movement;  // copied into the slot's own buffer
        slot.since = now;
        slot.holding = inside;
        // Looked up afresh, as growing the vector may have moved the claims.
        own = end() - 1;
    } else if (!own->holding) {
        own->movement = movement;
    }
    own->seen = now;
    if (own->holding) return true;
    for (auto other = begin(); other != end(); ++other) {
        if (other == own) continue;
        // A holder blocks even from further back in the list, such as a car that was put down
        // inside the junction.
        const bool ahead = other->holding || other < own;
        if (ahead && Crosses(own->movement, other->movement, clearance)) return false;
    }
    own->holding = true;
    return true;
}

void JunctionClaims::Release(const TrafficCar& car) {
    Compact([&](const Claim& c) { return c.car.get() != &car; });
}

bool JunctionClaims::Holds(const TrafficCar& car) const {
    return std::any_of(begin(), end(), [&](const Claim& c) { return c.car.get() == &car && c.holding; });
}

size_t JunctionClaims::holderCount() const {
    return static_cast<size_t>(std::count_if(begin(), end(), [](const Claim& c) { return c.holding; }));
}

size_t JunctionClaims::waitingCount() const {
    return live_ - holderCount();
}

}  // namespace traffic
