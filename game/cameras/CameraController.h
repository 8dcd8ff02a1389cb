#pragma once
// Turns its object about the world's vertical axis with the horizontal
// pointer motion ("Mouse X").

#include "engine/core/World.h"

class CameraController : public engine::Behaviour {
    PATROL_OBJECT(CameraController, engine::Behaviour);

public:
    float rotationSpeed = 5;  // degrees per unit of "Mouse X"

    void Update() override;
};
