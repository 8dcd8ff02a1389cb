/*
 * Starts the horn's audio source on pointer down and stops it on pointer up; with no source set,
 * both do nothing.
 */
#include "game/effects/hornbtn.h"

#include "engine/audio/AudioSource.h"

PATROL_REFLECT(hornbtn) {
    type.field("horn", &hornbtn::horn);
    type.method("playhorn", &hornbtn::playhorn);
    type.method("stophorn", &hornbtn::stophorn);
}

void hornbtn::playhorn() {
    if (horn) horn->Play();
}

void hornbtn::stophorn() {
    if (horn) horn->Stop();
}

void hornbtn::OnPointerDown(const engine::PointerEventData&) {
    playhorn();
}

void hornbtn::OnPointerUp(const engine::PointerEventData&) {
    stophorn();
}
