/*
 * Replaces the local rotation every frame; a 1/60 s frame gives 6 degrees.
 */
#include "game/effects/FrameRoll.h"

#include "engine/core/Transform.h"

PATROL_REFLECT(rotate) {}

void rotate::Update() {
    transform().SetLocalRotation(engine::math::AngleAxis(engine::Time::deltaTime() * 360, engine::math::kForward));
}
