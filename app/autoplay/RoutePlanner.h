#pragma once
// The way to a point along the map's roads, as a driver reading the map
// would take it: from the road point nearest the car to the one nearest the
// target, lanes driven either way (a police car may), then straight on to the
// target, into a car park or across open ground. Where there is no road
// network, or the target is nearer than the roads, the way is straight.

#include <vector>

#include "engine/core/Math.h"

namespace traffic {
class RoadNetwork;
}

namespace autoplay {

// Corners from `from` to `to`, `to` last. `roads` may be null.
std::vector<engine::Vector3> PlanRoute(const traffic::RoadNetwork* roads, const engine::Vector3& from,
                                       const engine::Vector3& to);

}  // namespace autoplay
