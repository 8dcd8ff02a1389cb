/*
 * Stores the lane graph in parallel arrays indexed by point number: positions, outgoing lanes and
 * the junction each point lies in. Junction membership is worked out when a point or a junction is
 * added, so points and junctions may come in either order, and looking it up later is a plain
 * array read. Points are never removed here, so their indices stay valid.
 */
#include "platform/traffic/RoadNetwork.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace traffic {

PATROL_REFLECT(RoadNetwork) {
    type.readonly("pointCount", &RoadNetwork::pointCount);
    type.readonly("junctionCount", &RoadNetwork::junctionCount);
}

uint32_t RoadNetwork::AddPoint(const engine::Vector3& position) {
    points_.push_back(position);
    // The three arrays grow together; each index must exist in all of them.
    next_.emplace_back();
    junctionOf_.push_back(FindJunction(position));
    return static_cast<uint32_t>(points_.size() - 1);
}

bool RoadNetwork::AddLane(uint32_t from, uint32_t to) {
    if (from >= points_.size() || to >= points_.size() || from == to) {
        engine::Debug::LogError("RoadNetwork: no lane from point " + std::to_string(from) + " to point " +
                                std::to_string(to) + " (" + std::to_string(points_.size()) + " points)");
        return false;
    }
    // Duplicates are kept: a lane added twice is twice as likely to be picked at a fork.
    next_[from].push_back(to);
    return true;
}

std::pair<uint32_t, uint32_t> RoadNetwork::AddStraight(const engine::Vector3& a, const engine::Vector3& b,
                                                       float spacing) {
    const float length = glm::length(b - a);
    // Rounds up and divides evenly, so steps are never longer than the spacing, itself at least 1
    // m: 25 m at 10 gives 3 steps of 8.33 m. Even a zero length gets one segment.
    const int segments = std::max(1, static_cast<int>(std::ceil(length / std::max(1.0f, spacing))));
    const uint32_t first = AddPoint(a);
    uint32_t previous = first;
    for (int i = 1; i <= segments; ++i) {
        const uint32_t p = AddPoint(glm::mix(a, b, static_cast<float>(i) / static_cast<float>(segments)));
        AddLane(previous, p);
        previous = p;
    }
    return {first, previous};
}

// Where junctions overlap, the one added first wins; AddJunction keeps to this by taking only
// points that have none.
uint32_t RoadNetwork::FindJunction(const engine::Vector3& position) const {
    for (uint32_t j = 0; j < junctions_.size(); ++j)
        if (FlatDistance(position, junctions_[j].centre) <= junctions_[j].radius) return j;
    return kNone;
}

uint32_t RoadNetwork::AddJunction(const engine::Vector3& centre, float radius) {
    // Written as a negation so that NaN is refused too.
    if (!(radius > 0)) {
        engine::Debug::LogError("RoadNetwork: a junction needs a positive radius, not " + std::to_string(radius));
        return kNone;
    }
    junctions_.push_back(Junction{centre, radius, {}});
    const auto index = static_cast<uint32_t>(junctions_.size() - 1);
    for (uint32_t p = 0; p < points_.size(); ++p)
        if (junctionOf_[p] == kNone && FlatDistance(points_[p], centre) <= radius) junctionOf_[p] = index;
    return index;
}

uint32_t RoadNetwork::JunctionOf(uint32_t point) const {
    return point < junctionOf_.size() ? junctionOf_[point] : kNone;
}

uint32_t RoadNetwork::Next(uint32_t index, std::mt19937& random) const {
    if (index >= next_.size() || next_[index].empty()) return kNone;
    const auto& choices = next_[index];
    // A single choice uses up no random number.
    if (choices.size() == 1) return choices.front();
    std::uniform_int_distribution<size_t> pick(0, choices.size() - 1);
    return choices[pick(random)];
}

uint32_t RoadNetwork::Nearest(const engine::Vector3& position) const {
    uint32_t best = kNone;
    float bestDistance = std::numeric_limits<float>::max();
    for (uint32_t i = 0; i < points_.size(); ++i) {
        const engine::Vector3 d = points_[i] - position;
        // Squared distance gives the same order without a square root. Height counts here, and a
        // tie goes to the lower index.
        const float distance = glm::dot(d, d);
        if (distance < bestDistance) bestDistance = distance, best = i;
    }
    return best;
}

}  // namespace traffic
