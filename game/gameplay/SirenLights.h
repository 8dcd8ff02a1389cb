#pragma once
// A police car's siren: while on, the red and blue lamps of the light bar
// flash in turn and the siren sound loops; off, both lamps stay lit and the
// sound stops.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"

namespace engine {
class AudioSource;
}

class SirenLights : public engine::Behaviour {
    PATROL_OBJECT(SirenLights, engine::Behaviour);

    engine::Ref<engine::GameObject> redLamp;
    engine::Ref<engine::GameObject> blueLamp;
    engine::Ref<engine::AudioSource> sirenSource;
    std::shared_ptr<engine::AudioClip> sirenClip;
    float flashSeconds = 0.25f;  // each lamp's turn

    void SetOn(bool on);
    bool isOn() const { return on_; }

    void Update() override;
    void OnDisable() override;

private:
    void ShowLamps(bool red, bool blue);

    bool on_ = false;
    float phase_ = 0;
};
