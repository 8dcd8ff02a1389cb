/*
 * Turns the H key's press and release into the horn button's start and stop calls, and silences
 * the horn when disabled mid-press.
 */
#include "content/gameplay/EffectsHornKey.h"

#include "engine/input/Input.h"
#include "game/effects/hornbtn.h"

PATROL_REFLECT(EffectsHornKey) {
    type.field("horn", &EffectsHornKey::horn);
}

void EffectsHornKey::Update() {
    if (!horn) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::H)) horn->playhorn();
    if (engine::Input::GetKeyUp(engine::KeyCode::H)) horn->stophorn();
}

void EffectsHornKey::OnDisable() {
    if (horn) horn->stophorn();
}
