#pragma once
// The keyboard's horn: H sounds the HUD's horn button while it is held, as a
// press of the button does.

#include "engine/core/World.h"

class hornbtn;

class EffectsHornKey : public engine::Behaviour {
    PATROL_OBJECT(EffectsHornKey, engine::Behaviour);

    engine::Ref<hornbtn> horn;

    void Update() override;
    void OnDisable() override;
};
