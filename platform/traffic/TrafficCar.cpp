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
    const float yaw = glm::length(heading) > 1e-3f ? glm::degrees(std::atan2(heading.x, heading.z)) : 0.0f;
    const engine::Quaternion rotation = engine::math::Euler(engine::Vector3{0, yaw, 0});
    const engine::Vector3 raised = at + engine::Vector3{0, 0.1f, 0};
    if (auto* controller = GetComponent<vehicle::VehicleController>())
        controller->ResetCar(raised, rotation);
    else
        transform().SetPositionAndRotation(raised, rotation);
    currentPoint = lanes.empty() ? point : lanes.front();
}

}  // namespace traffic
