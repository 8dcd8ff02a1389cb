/*
 * Turns a strike on a peg, whether a physics collision or a direct Hit call, into a tick by
 * forwarding it to the scene's FortuneWheel, if there is one.
 */
#include "game/wheel/DotForSound.h"

#include "engine/ui/Image.h"
#include "game/wheel/FortuneWheel.h"

PATROL_REFLECT(DotForSound) {
    type.field("pointSprite", &DotForSound::pointSprite);
    type.method("Hit", &DotForSound::Hit);
}

void DotForSound::Start() {
    if (!pointSprite) pointSprite = GetComponent<engine::Image>();
}

void DotForSound::OnCollisionEnter(const engine::Collision& /*collision*/) {
    Hit();
}

void DotForSound::Hit() {
    if (FortuneWheel* wheel = FortuneWheel::Instance()) wheel->HitStart();
}
