#pragma once
// Drives a car's controller along a waypoint container, or straight at the
// container's target when it has one (pursuit). Speed drops for sharp turns;
// rays ahead brake for and steer around what is in the way, and a car that is
// stuck backs off for a moment. The rays start inside the car's own body
// (which they do not see) and span its width, so what touches the front
// bumper still counts.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace vehicle {

class VehicleController;
class WaypointContainer;

class AiCarController final : public engine::Behaviour {
    PATROL_OBJECT(AiCarController, engine::Behaviour);

    engine::Ref<WaypointContainer> waypointsContainer;
    float maximumSpeed = 90;           // km/h on a straight
    float cornerSpeed = 28;            // km/h at a right-angle turn
    float nextWaypointPassRadius = 7;  // metres
    float obstacleLookAhead = 18;      // metres, at cruising speed
    float chaseStopDistance = 6;       // metres from a pursued target
    float noseLength = 2.25f;          // metres from the car's origin to its front, without a box collider
    engine::LayerMask obstacleMask = engine::kAllLayers;

    size_t currentWaypoint = 0;
    int lap = 0;  // times the route's first point was passed again

    bool obstacleAhead() const { return obstacleAhead_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    engine::Vector3 NextTarget(bool& chasing);
    float ObstacleDistance(float& avoidSteer) const;

    engine::Ref<VehicleController> car_;
    engine::Vector3 bodyCentre_{0, 0.8f, 0};  // local; from the car's box collider when it has one
    engine::Vector3 bodyHalf_{0.9f, 0.35f, 2.25f};
    bool obstacleAhead_ = false;
    float stuckTime_ = 0;
    float reverseTime_ = 0;
    bool started_ = false;
    bool passedAny_ = false;
};

}  // namespace vehicle
