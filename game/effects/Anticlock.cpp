/*
 * Sets the yaw from total time instead of adding steps: 9 s gives 90 degrees.
 */
#include "game/effects/Anticlock.h"

#include "engine/core/Transform.h"

PATROL_REFLECT(Anticlock) {
    type.field("rotate", &Anticlock::rotate);
}

void Anticlock::Update() {
    if (rotate) transform().SetLocalRotation(engine::math::Euler(0, 10 * engine::Time::time(), 0));
}
