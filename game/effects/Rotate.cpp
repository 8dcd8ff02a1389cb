/*
 * Scales each turn by the frame's length, keeping the speed independent of frame rate.
 */
#include "game/effects/Rotate.h"

#include "engine/core/Transform.h"

PATROL_REFLECT(Rotate) {
    type.field("rotateZSpeed", &Rotate::rotateZSpeed);
}

void Rotate::Update() {
    transform().Rotate(engine::math::kForward, rotateZSpeed * engine::Time::deltaTime());
}
