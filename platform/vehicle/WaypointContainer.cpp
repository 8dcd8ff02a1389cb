/*
 * Turns two lists into one looping route: the transform list sets the length when it has entries,
 * the fixed list otherwise. NearestIndex measures through PointAt, so a search and a direct lookup
 * agree on where a lost transform lies.
 */
#include "platform/vehicle/WaypointContainer.h"

#include <limits>

#include "engine/core/Transform.h"

namespace vehicle {

PATROL_REFLECT(WaypointContainer) {
    type.field("waypoints", &WaypointContainer::waypoints);
    type.field("target", &WaypointContainer::target);
    type.field("points", &WaypointContainer::points);
    type.method("CollectChildren", &WaypointContainer::CollectChildren);
}

size_t WaypointContainer::count() const {
    return waypoints.empty() ? points.size() : waypoints.size();
}

engine::Vector3 WaypointContainer::PointAt(size_t index) const {
    const size_t n = count();
    if (n == 0) return engine::Vector3{0};
    // The remainder closes the loop: index 5 of 4 points reads point 1. It needs the zero check
    // above.
    index %= n;
    if (!waypoints.empty()) {
        if (const auto& t = waypoints[index]) return t->position();
        return index < points.size() ? points[index] : engine::Vector3{0};
    }
    return points[index];
}

size_t WaypointContainer::NearestIndex(const engine::Vector3& position) const {
    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < count(); ++i) {
        const engine::Vector3 d = PointAt(i) - position;
        const float distance = glm::dot(d, d);
        // The strict comparison keeps the lower index on a tie; an empty route yields 0.
        if (distance < bestDistance) bestDistance = distance, best = i;
    }
    return best;
}

void WaypointContainer::CollectChildren() {
    waypoints.clear();
    for (engine::Transform* child : transform().children()) waypoints.emplace_back(child);
}

}  // namespace vehicle
