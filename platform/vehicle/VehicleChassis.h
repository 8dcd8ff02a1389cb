#pragma once
// Body lean: tilts the chassis model (this object) against the car's
// acceleration and turning, springing back when they stop. Visual only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}

namespace vehicle {

class VehicleChassis final : public engine::Behaviour {
    PATROL_OBJECT(VehicleChassis, engine::Behaviour);

    float pitchPerAcceleration = 0.35f;  // degrees per m/s^2
    float rollPerAcceleration = 0.45f;
    float maxLean = 6;    // degrees
    float smoothing = 5;  // 1/s

    engine::Vector2 lean() const { return lean_; }  // x pitch, y roll, degrees

    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody> body_;
    engine::Vector3 lastVelocity_{0};
    engine::Vector2 lean_{0};
    engine::Quaternion rest_{1, 0, 0, 0};
};

}  // namespace vehicle
