/*
 * Accumulates the angle in its own field and writes all three axes back each frame, overriding
 * other turns.
 */
#include "game/effects/Rotatee.h"

#include "engine/core/Transform.h"

PATROL_REFLECT(Rotatee) {
    type.field("angle", &Rotatee::angle);
}

void Rotatee::Start() {
    angle = transform().eulerAngles();
}

void Rotatee::Update() {
    angle.y += engine::Time::deltaTime() * 100;
    transform().SetEulerAngles(angle);
}
