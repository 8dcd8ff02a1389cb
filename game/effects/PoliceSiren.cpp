/*
 * Flips a single on/off state on a timer and passes it to the material, the sound and the lamps
 * together. Update counts the time, and ToggleSirenAndLights clears the count at each flip.
 * OnDisable reaches the dark state through the same toggle.
 */
#include "game/effects/PoliceSiren.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "game/effects/EmissionSwitch.h"

PATROL_REFLECT(PoliceSiren) {
    type.field("lights", &PoliceSiren::lights);
    type.field("lightIntensity", &PoliceSiren::lightIntensity);
    type.field("lightSpeed", &PoliceSiren::lightSpeed);
    type.field("sirenAudio", &PoliceSiren::sirenAudio);
    type.field("emissionMaterial", &PoliceSiren::emissionMaterial);
    type.field("timePassed", &PoliceSiren::timePassed);
    type.field("isSirenOn", &PoliceSiren::isSirenOn);
    type.method("SetEmission", &PoliceSiren::SetEmission);
    type.method("ToggleSirenAndLights", &PoliceSiren::ToggleSirenAndLights);
}

void PoliceSiren::Update() {
    // Time counts double, so a lightSpeed of 1 flips every 0.5 s.
    timePassed += 2 * engine::Time::deltaTime();
    if (timePassed >= lightSpeed) ToggleSirenAndLights();
}

void PoliceSiren::ToggleSirenAndLights() {
    isSirenOn = !isSirenOn;
    SetEmission(isSirenOn);
    timePassed = 0;
    if (sirenAudio) {
        if (isSirenOn)
            sirenAudio->Play();
        else
            sirenAudio->Stop();
    }
    for (const auto& lamp : lights)
        if (lamp) lamp->SetIntensity(isSirenOn ? lightIntensity : 0);
}

// A siren switched off mid-flash goes dark and silent, and starts with a flash
// when switched on again.
void PoliceSiren::OnDisable() {
    if (isSirenOn) ToggleSirenAndLights();
    // This must follow the toggle, which zeroes the count; 5 is past the default lightSpeed, so
    // the next Update flips at once.
    timePassed = 5;
}

void PoliceSiren::SetEmission(bool enable) {
    effects::SetMaterialEmission(emissionMaterial, enable);
}
