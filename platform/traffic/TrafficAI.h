#pragma once
// Drives a traffic car along its lanes: towards the next lane point at the
// car's target speed, slower in turns, keeping a time gap to whatever is
// ahead (another car, the player) and stopping for obstacles.

#include "engine/core/Component.h"

namespace vehicle {
class VehicleController;
}

namespace traffic {

class TrafficCar;

class TrafficAI final : public engine::Behaviour {
    PATROL_OBJECT(TrafficAI, engine::Behaviour);

    float passRadius = 4;      // metres from a lane point that count as reaching it
    float minimumGap = 5;      // metres kept to the car ahead at rest
    float timeGap = 1.2f;      // seconds kept at speed
    float turnSpeed = 18;      // km/h through a right-angle turn
    float noseLength = 2.25f;  // metres from the car's origin to just past its front

    float gapAhead() const { return gapAhead_; }  // metres to what is ahead; < 0 when clear

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    float ProbeAhead(float reach) const;

    engine::Ref<TrafficCar> car_;
    engine::Ref<vehicle::VehicleController> controller_;
    float gapAhead_ = -1;
};

// Extra roll stiffness for traffic cars, which carry no driver's handling
// aids: pushes the more compressed side of each axle up.
class TrafficAntiRoll final : public engine::Behaviour {
    PATROL_OBJECT(TrafficAntiRoll, engine::Behaviour);

    float antiRoll = 6000;  // N per metre of travel difference

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<vehicle::VehicleController> controller_;
};

}  // namespace traffic
