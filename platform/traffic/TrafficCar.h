#pragma once
// Marks a car as part of the traffic system and holds its place on the road
// network. Its driving is TrafficAI's and its extra roll stiffness
// TrafficAntiRoll's; the game disables all three while the player drives it.

#include <cstdint>

#include "engine/core/Component.h"
#include "platform/traffic/RoadNetwork.h"

namespace traffic {

class TrafficCar final : public engine::Behaviour {
    PATROL_OBJECT(TrafficCar, engine::Behaviour);

    engine::Ref<RoadNetwork> network;
    float targetSpeed = 40;                      // km/h on a straight lane
    uint32_t currentPoint = RoadNetwork::kNone;  // the lane point being driven to

    // Puts the car at rest on lane point `point`, facing along its lane.
    void PlaceAt(uint32_t point);
};

}  // namespace traffic
