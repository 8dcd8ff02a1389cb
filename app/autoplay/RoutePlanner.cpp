/*
 * Finds a drivable way by Dijkstra's shortest-path search over the road points, with ground
 * distance as the cost. The start and goal points are the ones nearest the two ends, and the
 * corners are read back from the goal through `previous`. When the roads cannot help, the answer
 * is the target alone.
 */
#include "app/autoplay/RoutePlanner.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>

#include "platform/traffic/RoadNetwork.h"

namespace autoplay {
namespace {

// Height is ignored, so two points straight above each other are 0 apart.
float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

std::vector<engine::Vector3> PlanRoute(const traffic::RoadNetwork* roads, const engine::Vector3& from,
                                       const engine::Vector3& to) {
    if (!roads || roads->pointCount() == 0) return {to};
    const uint32_t start = roads->Nearest(from);
    const uint32_t goal = roads->Nearest(to);
    // With the target 30 away and the two walks to and from the roads 20 and 15, 30 < 35 and the
    // roads are skipped.
    if (Flat(from, to) < Flat(from, roads->point(start)) + Flat(roads->point(goal), to)) return {to};

    // Lanes are one-way for traffic; the pilot takes them both ways.
    const size_t n = roads->pointCount();
    std::vector<std::vector<uint32_t>> links(n);
    for (uint32_t i = 0; i < n; ++i)
        for (uint32_t j : roads->lanesFrom(i)) {
            links[i].push_back(j);
            links[j].push_back(i);
        }
    std::vector<float> distance(n, std::numeric_limits<float>::infinity());
    std::vector<uint32_t> previous(n, traffic::RoadNetwork::kNone);
    using Entry = std::pair<float, uint32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    distance[start] = 0;
    open.push({0, start});
    while (!open.empty()) {
        const auto [d, at] = open.top();
        open.pop();
        // Lengths are never negative, so a point's distance is final once it is taken from the
        // queue.
        if (at == goal) break;
        // A point reached by a shorter way is pushed again, not updated in place; its older,
        // longer entry is dropped here.
        if (d > distance[at]) continue;
        for (uint32_t next : links[at]) {
            const float through = d + Flat(roads->point(at), roads->point(next));
            if (through < distance[next]) {
                distance[next] = through;
                previous[next] = at;
                open.push({through, next});
            }
        }
    }
    // The goal was never reached: the two points lie on unconnected roads.
    if (distance[goal] == std::numeric_limits<float>::infinity()) return {to};
    std::vector<engine::Vector3> way;
    // The walk back ends at the start, whose `previous` stays kNone because no way through is
    // shorter than 0.
    for (uint32_t at = goal; at != traffic::RoadNetwork::kNone; at = previous[at]) way.push_back(roads->point(at));
    std::reverse(way.begin(), way.end());
    way.push_back(to);
    return way;
}

}  // namespace autoplay
