#pragma once
// A player car's drift scorer. The vehicle controller reports every physics
// step whether the rear tyres slide (UpdateDriftStatus); a slide fills a gauge
// that drains again once the slide stops. While the gauge is full the drift
// scores points, and the multiplier steps from 1 up to 5 as they grow. A
// drain to empty banks the points as coins (one per ten); a collision with
// anything but the drivable ground or knock-over props throws them away and
// starts a one-second cooldown. Enabled, and started with Awakewhenicall,
// whenever the player gets into the car.

#include <vector>

#include "engine/core/World.h"
#include "platform/vehicle/DriftSignal.h"

namespace engine {
class Rigidbody;
}
namespace vehicle {
class VehicleController;
}
class DriftCanvasManager;

class DriftPhysics : public engine::Behaviour, public vehicle::IDriftSignal {
    PATROL_OBJECT(DriftPhysics, engine::Behaviour);

    static constexpr float kGaugeFull = 1.0f;  // scoring starts here
    static constexpr float kGaugeCap = 1.2f;   // and the gauge stops rising here
    static constexpr float kGaugeScale = 45;   // gauge change per second per unit of rate
    static constexpr float kFailCooldown = 1;  // seconds after a failed drift
    static constexpr float kAntiRollDivisor = 1.5f;

    engine::Ref<engine::Rigidbody> thisBody;
    engine::Ref<engine::Transform> thisTransform;
    engine::Ref<vehicle::VehicleController> vehicleController;
    float maxspeedDelayDrift = 0.055f;  // nominal gauge rate, and the one a drift restarts with
    float accspeedDelayDrift = 0.1f;    // change of the gauge rate per second
    int sensDrift = -1;                 // +1 while the controller reports a slide
    bool isDrifting = false;
    bool isDriftScoring = false;  // points were scored this frame
    float delayDrift = 0;         // the gauge, 0..1.2
    float speedDelayDrift = 0;    // signed gauge rate
    float driftPoint = 0;         // points of the drift in progress
    int driftFactor = 0;          // multiplier, 0 until the first scoring frame, then 1..5
    int DevidedNumber = 0;        // figure after the point of the multiplier text
    float waitDriftFailed = 0;    // cooldown seconds left
    bool isWrongWay = false;      // the gauge runs but nothing scores
    int driftPointTotal = 0;      // every banked point since the car was made
    engine::Vector3 currentVel{0}, currentVelAngle{0};
    std::vector<float> TargetValues{1, 200, 1200, 3200, 9200, 12000};
    std::vector<float> TargetValuesDevided{1, 20, 120, 320, 920, 1200};
    engine::Ref<DriftCanvasManager> driftCanvasManager;

    void Awakewhenicall();
    void UpdateDriftStatus(bool isdrift) override;
    void DriftEnd(bool isOK);

    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void ApplyExtraGravity();
    void RunGauge(float dt);
    void Score(float dt);
    void StepMultiplier();
    // Sets the hit body loose and gives the car back the motion it had before
    // the hit; reports to analytics when the other object has no body.
    void KeepMotionThrough(const engine::Collision& collision);

    // The controller's own anti-roll, taken on the first start, so that
    // getting in again does not soften the car further each time.
    bool antiRollTaken_ = false;
    float antiRollFront_ = 0, antiRollRear_ = 0;
};
