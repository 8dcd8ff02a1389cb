#pragma once
// One wheel of a raycast-suspension car: a component on a child object of the
// car (the suspension mount point), whose first child is the wheel model. The
// car's controller calls Simulate every physics step in its own order; a
// disabled wheel neither touches the ground nor pushes. The ground ray starts
// inside the car's body, so the body's layer must be left out of groundMask
// (the controller does so for any car not on layer 0).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Rigidbody;
}

namespace vehicle {

struct WheelContact {
    bool grounded = false;
    engine::Vector3 point{0};
    engine::Vector3 normal{0, 1, 0};
    float compression = 0;   // metres of spring travel used
    float load = 0;          // newtons pressed on the ground
    float forwardSlip = 0;   // m/s of the contact along the wheel
    float sidewaysSlip = 0;  // tan of the slip angle; 0 without ground contact
};

// What the controller asks of a wheel for one step.
struct WheelCommand {
    float driveForce = 0;    // N along the wheel's forward axis
    float brakeForce = 0;    // N against the rolling direction
    float steerAngle = 0;    // degrees, positive to the right
    float gripScale = 1;     // multiplies the tyre's friction (handbrake, presets)
    bool holdStill = false;  // parked: static friction cancels creep and gravity
};

class WheelCollider final : public engine::Behaviour {
    PATROL_OBJECT(WheelCollider, engine::Behaviour);

    float radius = 0.35f;
    float suspensionDistance = 0.2f;
    float spring = 35000;         // N/m
    float damper = 4500;          // N·s/m
    float friction = 1.1f;        // peak friction coefficient
    float peakSlipAngle = 0.14f;  // tan of the slip angle at peak sideways grip
    engine::LayerMask groundMask = engine::kAllLayers;

    // Pushes on `body` for this step; `massShare` is the mass this wheel holds.
    void Simulate(engine::Rigidbody& body, const WheelCommand& command, float massShare, float dt);
    // Spins and steers the wheel model (first child) to match the last step.
    void UpdateVisual(float dt);

    const WheelContact& contact() const { return contact_; }
    bool isGrounded() const { return contact_.grounded; }
    float steerAngle() const { return steerAngle_; }
    float rpm() const { return rpm_; }
    // Travel of the suspension, 0 fully extended .. 1 fully compressed.
    float travel() const { return suspensionDistance > 0 ? contact_.compression / suspensionDistance : 0; }

    void OnDisable() override;

private:
    void Lift();

    WheelContact contact_;
    float lastCompression_ = 0;
    float steerAngle_ = 0;
    float rpm_ = 0;
    float spinDegrees_ = 0;
    float drivenSpin_ = 0;  // spin of a wheel in the air under drive, rpm
};

}  // namespace vehicle
