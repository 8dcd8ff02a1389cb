/*
 * Keeps a camera rig behind and above a target and looks at a point over its origin. LateUpdate
 * eases the heading and the position, adds any shake left over from Shake, then aims the rig. The
 * field of view changes apart from that, in NitroStep, which the car's controller calls on its
 * physics steps. VehicleCameraConfig overwrites the framing values that these methods read.
 */
#include "platform/vehicle/VehicleCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace vehicle {

PATROL_REFLECT(VehicleCamera) {
    type.field("playerCar", &VehicleCamera::playerCar);
    type.field("nitroEffect", &VehicleCamera::nitroEffect);
    type.field("distance", &VehicleCamera::distance);
    type.field("height", &VehicleCamera::height);
    type.field("lookHeight", &VehicleCamera::lookHeight);
    type.field("followSmoothing", &VehicleCamera::followSmoothing);
    type.field("baseFieldOfView", &VehicleCamera::baseFieldOfView);
    type.field("nitroFieldOfView", &VehicleCamera::nitroFieldOfView);
    type.method("SnapToTarget", &VehicleCamera::SnapToTarget);
}

PATROL_REFLECT(VehicleCameraConfig) {
    type.field("distance", &VehicleCameraConfig::distance);
    type.field("height", &VehicleCameraConfig::height);
    type.field("lookHeight", &VehicleCameraConfig::lookHeight);
    type.field("fieldOfView", &VehicleCameraConfig::fieldOfView);
    type.field("automatic", &VehicleCameraConfig::automatic);
    type.method("SetCameraSettings", &VehicleCameraConfig::SetCameraSettings);
}

namespace {
using engine::Vector3;

// Heading in degrees about the vertical axis: 0 along +z and 90 along +x. The vertical part of the
// vector is ignored, so the result means little when the car points nearly straight up.
float YawOf(const Vector3& forward) {
    return glm::degrees(std::atan2(forward.x, forward.z));
}

float ApproachAngle(float from, float to, float share) {
    float delta = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return from + delta * share;
}
}  // namespace

engine::Camera* VehicleCamera::camera() const {
    return GetComponentInChildren<engine::Camera>(true);
}

// Fills in a missing nitro effect before switching it off, so an effect found under the camera
// starts hidden just like one that was set by hand.
void VehicleCamera::Awake() {
    if (!nitroEffect)
        if (engine::Camera* cam = camera(); cam && cam->transform().childCount() > 0)
            nitroEffect = engine::Ref<engine::GameObject>(&cam->transform().GetChild(0)->gameObject());
    if (nitroEffect) nitroEffect->SetActive(false);
    if (engine::Camera* cam = camera()) cam->SetFieldOfView(baseFieldOfView);
}

void VehicleCamera::SetTarget(engine::Transform* target) {
    playerCar = engine::Ref<engine::Transform>(target);
    SnapToTarget();
}

// Uses only a yaw, with the height added on the world's vertical axis, so the target's pitch and
// roll do not swing the rig. At yaw 0 the defaults place it 6.5 behind and 2.2 above the target.
Vector3 VehicleCamera::DesiredPosition(const engine::Transform& target, float yawDegrees) const {
    const Vector3 back = engine::math::Euler(Vector3{0, yawDegrees, 0}) * engine::math::kForward;
    return target.position() - back * distance + Vector3{0, height, 0};
}

void VehicleCamera::SnapToTarget() {
    if (!playerCar) return;
    // Sets the smoothed heading too; otherwise the next LateUpdate would start from the old one
    // and pull the rig away again.
    followYaw_ = YawOf(playerCar->forward());
    transform().SetPosition(DesiredPosition(*playerCar, followYaw_));
    transform().LookAt(playerCar->position() + Vector3{0, lookHeight, 0});
}

void VehicleCamera::NitroStep(bool active, float dt) {
    engine::Camera* cam = camera();
    if (cam) {
        float fov = cam->fieldOfView();
        // The min and max stop the change exactly at its limit. At 40 degrees per second, going
        // from 60 to 100 takes one second.
        if (active && fov < nitroFieldOfView) fov = std::min(nitroFieldOfView, fov + fieldOfViewRate * dt);
        if (!active && fov > baseFieldOfView) fov = std::max(baseFieldOfView, fov - fieldOfViewRate * dt);
        cam->SetFieldOfView(fov);
    }
    if (nitroEffect && nitroEffect->activeSelf() != active) nitroEffect->SetActive(active);
}

void VehicleCamera::Shake(float strength) {
    // Strengths add up but stop at 1: an impact of 10 adds 0.2, and 50 or more fills it at once.
    shake_ = std::min(1.0f, shake_ + strength * 0.02f);
}

void VehicleCamera::LateUpdate() {
    if (!playerCar) return;
    const float dt = world().time().deltaTime;
    const Vector3 forward = playerCar->forward();
    // A car pointing straight up or down keeps the last heading.
    if (std::abs(forward.y) < 0.95f)
        followYaw_ = ApproachAngle(followYaw_, YawOf(forward), std::min(1.0f, rotationSmoothing * dt));
    const Vector3 desired = DesiredPosition(*playerCar, followYaw_);
    // The share is capped at 1 so a long frame lands on the resting place instead of overshooting.
    // At 60 frames per second, a smoothing of 6 closes a tenth of the gap per frame.
    Vector3 position = glm::mix(transform().position(), desired, std::min(1.0f, followSmoothing * dt));
    if (shake_ > 0) {
        // A small generator of its own, relying on unsigned wrap-around. The upper 24 bits become
        // a number from 0 up to 1, so at full shake the sideways jitter stays within 0.15. The
        // shake fades by 2 per second, from full to nothing in half a second.
        shakeSeed_ = shakeSeed_ * 1664525u + 1013904223u;
        const float jitter = (static_cast<float>(shakeSeed_ >> 8) / 16777216.0f - 0.5f) * shake_ * 0.3f;
        position += Vector3{jitter, -jitter * 0.5f, 0};
        shake_ = std::max(0.0f, shake_ - dt * 2);
    }
    transform().SetPosition(position);
    transform().LookAt(playerCar->position() + Vector3{0, lookHeight, 0});
}

void VehicleCameraConfig::SetCameraSettings() {
    auto* followCamera = world().FindObjectOfType<VehicleCamera>(true);
    if (!followCamera) {
        engine::Debug::LogWarning("VehicleCameraConfig on '" + name() + "': no follow camera in the world");
        return;
    }
    // Distance and heights need no further call, since LateUpdate reads them afresh each frame.
    followCamera->distance = distance;
    followCamera->height = height;
    followCamera->lookHeight = lookHeight;
    followCamera->baseFieldOfView = fieldOfView;
}

void VehicleCameraConfig::OnEnable() {
    if (automatic) SetCameraSettings();
}

}  // namespace vehicle
