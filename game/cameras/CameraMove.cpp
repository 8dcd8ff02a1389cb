/*
 * The camera that wakes last holds `instance`, which is set before the shared wake-up runs.
 */
#include "game/cameras/CameraMove.h"

PATROL_REFLECT(CameraMove) {
    type.staticField("instance", &CameraMove::instance);
}

void CameraMove::Awake() {
    instance = this;
    CameraMoveBase::Awake();
}
