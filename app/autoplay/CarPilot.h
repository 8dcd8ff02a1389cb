#pragma once
// Drives a car along a route with the player's own controls (the "Vertical"
// and "Horizontal" axes, Space for the handbrake, Left Shift for nitro): it
// steers towards a point ahead on the route, brakes for the corner coming up
// so that the turn stays within the tyres' grip, and backs out when the car
// has stopped against something.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace autoplay {

struct PilotControls {
    float vertical = 0;  // gas (+) or brake and reverse (-)
    float horizontal = 0;
    bool handbrake = false;
    bool nitro = false;
};

class CarPilot {
public:
    // A new way to follow (corners, the target last). A rammed target is hit
    // at speed rather than driven into gently.
    void SetRoute(std::vector<engine::Vector3> route, bool ram = false);
    const std::vector<engine::Vector3>& route() const { return route_; }
    // The controls for this frame, from where the car is and where it faces.
    PilotControls Steer(const engine::Vector3& position, const engine::Vector3& forward, float dt);
    float speed() const { return speed_; }  // metres per second, from the car's travel

private:
    engine::Vector3 PointBefore(size_t i, const engine::Vector3& position) const;
    engine::Vector3 PointAfter(size_t i) const;

    std::vector<engine::Vector3> route_;
    size_t next_ = 0;
    bool ram_ = false;
    engine::Vector3 last_{0};
    bool hasLast_ = false;
    float speed_ = 0;
    float sampleSeconds_ = 0;  // since the car last moved
    float stuckSeconds_ = 0;
    float reverseSeconds_ = 0;
    bool detourLeft_ = false;
    float braking_ = 3.0f;  // m/s², learnt from how the car slows when braked
    bool braked_ = false;
};

// Puts `controls` into the world's input, as a player's keys would.
void ApplyControls(engine::World& world, const PilotControls& controls);

}  // namespace autoplay
