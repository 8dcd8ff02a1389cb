#pragma once
// The follow camera of the driven car: a rig object that trails the target
// behind and above, looks at it, and widens its field of view under nitro.
// The engine Camera is the rig's own or a child's; the nitro effect is the
// first child of that camera's object unless set.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace vehicle {

class VehicleCamera final : public engine::Behaviour {
    PATROL_OBJECT(VehicleCamera, engine::Behaviour);

    engine::Ref<engine::Transform> playerCar;
    float distance = 6.5f;
    float height = 2.2f;
    float lookHeight = 1.0f;      // above the car's origin
    float followSmoothing = 6;    // 1/s
    float rotationSmoothing = 4;  // 1/s
    float baseFieldOfView = 60;
    float nitroFieldOfView = 100;
    float fieldOfViewRate = 40;  // degrees per second
    engine::Ref<engine::GameObject> nitroEffect;

    void SetTarget(engine::Transform* target);
    // Moves at once to the resting place behind the target.
    void SnapToTarget();
    // Nitro widens the view towards nitroFieldOfView; without it the view
    // narrows back towards baseFieldOfView.
    void NitroStep(bool active, float dt);
    void Shake(float strength);

    engine::Camera* camera() const;
    float shakeAmount() const { return shake_; }

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector3 DesiredPosition(const engine::Transform& target, float yawDegrees) const;

    float followYaw_ = 0;
    float shake_ = 0;
    uint32_t shakeSeed_ = 1;
};

// Per-car settings applied to the follow camera when the car is driven.
class VehicleCameraConfig final : public engine::Behaviour {
    PATROL_OBJECT(VehicleCameraConfig, engine::Behaviour);

    float distance = 6.5f;
    float height = 2.2f;
    float lookHeight = 1.0f;
    float fieldOfView = 60;
    bool automatic = true;  // apply whenever the component is enabled

    // Points the world's follow camera at this car with these settings.
    void SetCameraSettings();

    void OnEnable() override;
};

}  // namespace vehicle
