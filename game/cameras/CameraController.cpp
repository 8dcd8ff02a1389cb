/*
 * Turns this frame's pointer motion straight into a yaw step, keeping no state.
 */
#include "game/cameras/CameraController.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"

PATROL_REFLECT(CameraController) {
    type.field("rotationSpeed", &CameraController::rotationSpeed);
}

void CameraController::Update() {
    const float degrees = engine::Input::GetAxis("Mouse X") * rotationSpeed;
    // At the default speed, a motion of 0.4 turns 2 degrees.
    if (degrees != 0) transform().Rotate(engine::math::kUp, degrees, engine::Space::World);
}
