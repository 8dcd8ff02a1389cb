#pragma once
// Holds its object's world rotation at `KeepRot` whatever its parent does,
// after every frame's movement (a sign on a rolling car stays level).

#include "engine/core/World.h"

class KeepUpright : public engine::Behaviour {
    PATROL_OBJECT(KeepUpright, engine::Behaviour);

    engine::Vector3 KeepRot{0, 180, 90};
    engine::Quaternion WantedRot{1, 0, 0, 0};

    void Awake() override;
    void LateUpdate() override;
};
