#pragma once
// Drives a traffic car along its lanes: towards the next lane point at the
// car's target speed, slower in turns, keeping a time gap to whatever is
// ahead (another car, the player, a wall), taking its turn at junctions, and
// when it has stood nose to nose with another traffic car for a while,
// backing off a little. The look-ahead
// rays start inside the car's own body, so an obstacle touching its bumper
// still counts, and span its width.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "platform/traffic/RoadNetwork.h"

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
    float comfortBrake = 3;    // m/s^2 planned when closing up or stopping
    float junctionLook = 30;   // metres ahead at which a junction is asked for
    float backOffAfter = 6;    // seconds blocked before backing off
    float backOffTime = 1.5f;  // seconds of reversing

    float gapAhead() const { return gapAhead_; }  // metres from the front to what is ahead; < 0 when clear
    bool waitingAtJunction() const { return waiting_; }
    bool backingOff() const { return backOff_ > 0; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    float ProbeAhead(float reach);
    bool ClearBehind(float reach) const;
    // The distance to the stop line of a junction the car must wait at; < 0 when it may drive on.
    float JunctionStop();
    void LeaveJunction();
    void TrackProgress(float speed, float dt);
    float SpeedFor(float distance) const;  // km/h that stops within `distance` metres
    float TurnSpeed(float degrees) const;  // km/h through a turn of that many degrees
    float CornerSpeed(const engine::Vector3& aim);

    engine::Ref<TrafficCar> car_;
    engine::Ref<vehicle::VehicleController> controller_;
    engine::Vector3 bodyCentre_{0, 0.8f, 0};  // local; the rays start here
    engine::Vector3 bodyHalf_{0.9f, 0.35f, 2.1f};
    float gapAhead_ = -1;
    bool aheadIsTraffic_ = false;             // what is nearest ahead is another traffic car
    uint32_t junction_ = RoadNetwork::kNone;  // asked for or held
    JunctionMovement movement_;               // the way through it
    JunctionMovement planned_;                // the way being asked for
    bool waiting_ = false;
    float backOff_ = 0;
    engine::Vector3 stuckAt_{0};  // where it was last held up
    float nextBackOff_ = 0;       // stuck seconds at which to back off next
    float backOffJitter_ = 0;     // a per-car share, so two stuck cars do not back off together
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
