/*
 * Places a traffic car on a lane point and keeps a queue of the points it will drive to next.
 * PointAhead lengthens the queue on demand, asking the network for each step with the caller's
 * random generator, and AdvancePoint moves the first entry into currentPoint. What was looked up
 * ahead is therefore what gets driven, unless currentPoint is changed from outside.
 */
#include "platform/traffic/TrafficCar.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "platform/vehicle/VehicleController.h"

namespace traffic {

PATROL_REFLECT(TrafficCar) {
    type.field("network", &TrafficCar::network);
    type.field("currentPoint", &TrafficCar::currentPoint);
    type.field("targetSpeed", &TrafficCar::targetSpeed);
    type.readonly("stuckSeconds", &TrafficCar::stuckSeconds);
}

void TrafficCar::PlaceAt(uint32_t point) {
    if (!network || point >= network->pointCount()) {
        engine::Debug::LogError("TrafficCar '" + name() + "': no lane point " + std::to_string(point) + " to place at");
        return;
    }
    const engine::Vector3 at = network->point(point);
    const auto& lanes = network->lanesFrom(point);
    engine::Vector3 heading = lanes.empty() ? transform().forward() : network->point(lanes.front()) - at;
    heading.y = 0;
    // Yaw runs from +z towards +x, so a lane along +x gives 90 degrees.
    const float yaw = glm::length(heading) > 1e-3f ? glm::degrees(std::atan2(heading.x, heading.z)) : 0.0f;
    const engine::Quaternion rotation = engine::math::Euler(engine::Vector3{0, yaw, 0});
    const engine::Vector3 raised = at + engine::Vector3{0, 0.1f, 0};
    if (auto* controller = GetComponent<vehicle::VehicleController>())
        controller->ResetCar(raised, rotation);
    else
        transform().SetPositionAndRotation(raised, rotation);
    previousPoint_ = point;
    currentPoint = lanes.empty() ? point : lanes.front();
    route_.clear();
    routeFrom_ = currentPoint;
    stuckSeconds_ = 0;
}

uint32_t TrafficCar::PointAhead(size_t ahead, std::mt19937& random) {
    if (!network || currentPoint >= network->pointCount()) return RoadNetwork::kNone;
    if (routeFrom_ != currentPoint) {
        // Set from outside (the inspector, the driver): plan again from there.
        route_.clear();
        routeFrom_ = currentPoint;
    }
    if (ahead == 0) return currentPoint;
    // Steps already chosen stay as they are: asking for 3 with 1 queued adds two. At a dead end
    // the shorter queue is kept.
    while (route_.size() < ahead) {
        const uint32_t from = route_.empty() ? currentPoint : route_.back();
        const uint32_t next = network->Next(from, random);
        if (next == RoadNetwork::kNone) return RoadNetwork::kNone;
        route_.push_back(next);
    }
    return route_[ahead - 1];
}

void TrafficCar::AdvancePoint(std::mt19937& random) {
    const uint32_t next = PointAhead(1, random);
    if (next == RoadNetwork::kNone) return;
    previousPoint_ = currentPoint;
    route_.erase(route_.begin());
    currentPoint = next;
    // Moving routeFrom_ along with currentPoint keeps the rest of the queue; otherwise the next
    // PointAhead would take the change for an outside one and clear it.
    routeFrom_ = next;
}

}  // namespace traffic
