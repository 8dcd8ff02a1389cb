#pragma once
// The older chase camera (see CameraMoveBase). Unlike CameraMove it is not
// published, starts at DistanceDefault with no view offset, and its
// ChangeAngleCam also resets the main camera's field of view to 60 degrees.

#include "game/cameras/CameraMoveBase.h"

class CameraMoveold final : public CameraMoveBase {
    PATROL_OBJECT(CameraMoveold, CameraMoveBase);

public:
    CameraMoveold() : CameraMoveBase({.startsAtDefaults = true, .setsFieldOfView = true}) {}
};
