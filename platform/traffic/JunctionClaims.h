#pragma once
// Who may drive through one junction. A car asks before it enters, every
// physics step while it waits or drives through, with the way it will take
// (its movement); it is let in when no car already inside, nor any car that
// asked earlier, takes a way that comes closer than `clearance` to its own.
// Cars taking the very same way follow each other in. A car that stops
// asking (taken off the road, handed to the player) loses its claim.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace traffic {

class TrafficCar;

struct JunctionMovement {
    uint32_t firstInside = UINT32_MAX;  // the first lane point inside the junction
    uint32_t exit = UINT32_MAX;         // the first lane point after it
    std::vector<engine::Vector3> path;  // from the way in to the exit point
};

class JunctionClaims {
public:
    float clearance = 3.2f;    // metres between two ways that may be driven at once
    double forgetAfter = 0.5;  // seconds without a request before a claim lapses

    // True when `car` may drive on; `inside` lets a car that is already in
    // the junction when it first asks (it was put there) carry on.
    bool Request(TrafficCar& car, const JunctionMovement& movement, double now, bool inside);
    void Release(const TrafficCar& car);
    bool Holds(const TrafficCar& car) const;
    size_t holderCount() const;
    size_t waitingCount() const;

    static bool Crosses(const JunctionMovement& a, const JunctionMovement& b, float clearance);

private:
    struct Claim {
        engine::Ref<TrafficCar> car;
        JunctionMovement movement;
        double since = 0;
        double seen = 0;
        bool holding = false;
    };
    void DropLapsed(double now);
    // Keeps the claims that pass `keep` in order at the front; the rest stay
    // behind them as spare slots, so their paths' buffers are reused.
    template <class Keep>
    void Compact(Keep keep);
    std::vector<Claim>::iterator begin() { return claims_.begin(); }
    std::vector<Claim>::iterator end() { return claims_.begin() + static_cast<std::ptrdiff_t>(live_); }
    std::vector<Claim>::const_iterator begin() const { return claims_.begin(); }
    std::vector<Claim>::const_iterator end() const { return claims_.begin() + static_cast<std::ptrdiff_t>(live_); }

    std::vector<Claim> claims_;  // the first live_ in the order they were made, then spare slots
    size_t live_ = 0;
};

}  // namespace traffic
