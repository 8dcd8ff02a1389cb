/*
 * Runs a two-lamp siren from one switch and one clock. SetOn stores the state, restarts the clock
 * and starts or stops the sound, and Update then advances the clock and gives the lamps their
 * turns. Both change the lamps through ShowLamps.
 */
#include "game/gameplay/SirenLights.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "game/effects/PoliceSiren.h"

PATROL_REFLECT(SirenLights) {
    type.field("redLamp", &SirenLights::redLamp);
    type.field("blueLamp", &SirenLights::blueLamp);
    type.field("sirenSource", &SirenLights::sirenSource);
    type.field("sirenClip", &SirenLights::sirenClip);
    type.field("flashSeconds", &SirenLights::flashSeconds);
    type.readonly("on", &SirenLights::isOn);
    type.method("SetOn", &SirenLights::SetOn);
}

void SirenLights::SetOn(bool on) {
    on_ = on;
    // Phase 0 is the start of red's turn, which matches the red-only lamps shown below.
    phase_ = 0;
    // The light bar's flashing lights of the same car follow the switch.
    if (auto* flash = GetComponent<PoliceSiren>()) flash->SetEnabled(on);
    if (!on) {
        ShowLamps(true, true);
        if (sirenSource) sirenSource->Stop();
        return;
    }
    ShowLamps(true, false);
    if (sirenSource && sirenClip && sirenSource->isActiveAndEnabled()) {
        sirenSource->SetClip(sirenClip);
        sirenSource->SetLoop(true);
        sirenSource->Play();
    }
}

void SirenLights::Update() {
    if (!on_ || flashSeconds <= 0) return;
    // The phase wraps after two turns: with 0.25 s turns, 0.45 plus 0.1 is 0.55, which wraps to
    // 0.05, red's turn again.
    phase_ = std::fmod(phase_ + engine::Time::deltaTime(), flashSeconds * 2);
    const bool redTurn = phase_ < flashSeconds;
    ShowLamps(redTurn, !redTurn);
}

void SirenLights::OnDisable() {
    if (sirenSource) sirenSource->Stop();
    if (auto* flash = GetComponent<PoliceSiren>()) flash->SetEnabled(false);
}

void SirenLights::ShowLamps(bool red, bool blue) {
    if (redLamp && redLamp->activeSelf() != red) redLamp->SetActive(red);
    if (blueLamp && blueLamp->activeSelf() != blue) blueLamp->SetActive(blue);
}
