#pragma once
// The chase camera (see CameraMoveBase), published in `instance` when it wakes.
// It starts from the scene's `distance` and view offset.

#include "game/cameras/CameraMoveBase.h"

class CameraMove final : public CameraMoveBase {
    PATROL_OBJECT(CameraMove, CameraMoveBase);

public:
    static inline engine::Ref<CameraMove> instance;

    CameraMove() : CameraMoveBase({.startsAtDefaults = false, .setsFieldOfView = false}) {}

    void Awake() override;
};
