#pragma once
// A light bar's flashing: every `lightSpeed` / 2 seconds the siren switches
// between on (lamps at `lightIntensity`, glowing material, siren sound) and
// off (dark lamps, silent). The first frame switches it on.

#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace engine {
class AudioSource;
class Light;
class Material;
}  // namespace engine

class PoliceSiren : public engine::Behaviour {
    PATROL_OBJECT(PoliceSiren, engine::Behaviour);

    std::vector<engine::Ref<engine::Light>> lights;
    float lightIntensity = 2;
    float lightSpeed = 1;
    engine::Ref<engine::AudioSource> sirenAudio;
    std::shared_ptr<engine::Material> emissionMaterial;
    float timePassed = 5;
    bool isSirenOn = false;

    void Update() override;
    void OnDisable() override;
    void SetEmission(bool enable);
    void ToggleSirenAndLights();
};
