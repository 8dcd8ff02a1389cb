#pragma once
// The lanes traffic drives on: a directed graph of lane points. Each lane
// runs from one point to another; a point may fork into several lanes, and
// traffic picks one of them at random. Junctions are round areas where
// lanes meet or come close: traffic takes turns through them (JunctionClaims).

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "platform/traffic/JunctionClaims.h"

namespace traffic {

// Distance on the ground plane, heights ignored.
inline float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    a.y = b.y = 0;
    return glm::length(a - b);
}

struct Junction {
    engine::Vector3 centre{0};
    float radius = 0;
    JunctionClaims claims;
};

class RoadNetwork final : public engine::Behaviour {
    PATROL_OBJECT(RoadNetwork, engine::Behaviour);

    static constexpr uint32_t kNone = UINT32_MAX;

    uint32_t AddPoint(const engine::Vector3& position);
    // A lane between two existing points; an unknown point is refused with an error.
    bool AddLane(uint32_t from, uint32_t to);
    // Points every `spacing` metres from a to b (both ends included), chained
    // into lanes; returns the first and last point.
    std::pair<uint32_t, uint32_t> AddStraight(const engine::Vector3& a, const engine::Vector3& b, float spacing);
    // Lane points within `radius` (on the ground plane) belong to it; a
    // radius that is not positive is refused with an error.
    uint32_t AddJunction(const engine::Vector3& centre, float radius);

    size_t pointCount() const { return points_.size(); }
    const engine::Vector3& point(uint32_t index) const { return points_[index]; }
    const std::vector<uint32_t>& lanesFrom(uint32_t index) const { return next_[index]; }
    // The next point after `index`, chosen at random at a fork; kNone at a dead end.
    uint32_t Next(uint32_t index, std::mt19937& random) const;
    uint32_t Nearest(const engine::Vector3& position) const;
    // Every lane as a pair of end positions (for maps).
    template <class Fn>
    void ForEachLane(Fn&& fn) const {
        for (uint32_t i = 0; i < points_.size(); ++i)
            for (uint32_t j : next_[i]) fn(points_[i], points_[j]);
    }

    size_t junctionCount() const { return junctions_.size(); }
    Junction& junction(uint32_t index) { return junctions_[index]; }
    const Junction& junction(uint32_t index) const { return junctions_[index]; }
    // The junction a lane point lies in; kNone for none.
    uint32_t JunctionOf(uint32_t point) const;

private:
    uint32_t FindJunction(const engine::Vector3& position) const;

    std::vector<engine::Vector3> points_;
    std::vector<std::vector<uint32_t>> next_;
    std::vector<uint32_t> junctionOf_;
    std::vector<Junction> junctions_;
};

}  // namespace traffic
