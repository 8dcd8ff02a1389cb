#pragma once
// Marks a car as part of the traffic system and holds its place on the road
// network: the lane point it drives to and the few after it, chosen ahead at
// forks so the car knows its way through the next junction. Its driving is
// TrafficAI's and its extra roll stiffness TrafficAntiRoll's; the game
// disables all three while the player drives it.

#include <cstdint>
#include <random>
#include <vector>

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
    // The lane point `ahead` steps after currentPoint (0 is currentPoint);
    // kNone past a dead end.
    uint32_t PointAhead(size_t ahead, std::mt19937& random);
    // currentPoint reached: drive to the next one.
    void AdvancePoint(std::mt19937& random);
    uint32_t previousPoint() const { return previousPoint_; }

    // Seconds the car has stood (or crept) while it should drive; the spawner
    // takes a car stuck too long off the road. Reset when it gets going.
    float stuckSeconds() const { return stuckSeconds_; }
    void SetStuckSeconds(float seconds) { stuckSeconds_ = seconds; }

private:
    std::vector<uint32_t> route_;  // the points after currentPoint
    uint32_t routeFrom_ = RoadNetwork::kNone;
    uint32_t previousPoint_ = RoadNetwork::kNone;
    float stuckSeconds_ = 0;
};

}  // namespace traffic
