/*
 * Adds silencing the sound source to the base class's disabling, which runs first to stop the
 * typing.
 */
#include "game/effects/TextTypee.h"

#include "engine/audio/AudioSource.h"

PATROL_REFLECT(TextTypee) {}

void TextTypee::OnDisable() {
    TypewriterText::OnDisable();
    if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
}

engine::Routine TextTypee::WaitForRealSeconds(float time) {
    co_await effects::WaitForRealTimeReached(effects::RealNow() + time);
}
