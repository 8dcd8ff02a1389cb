#pragma once
// Hides its own object `DeactivateTime` seconds (scaled) after each
// activation; deactivating it earlier cancels the pending hide. Overlays such
// as a short fake loading screen use it to take themselves down.

#include "engine/core/World.h"

class DeactivateByTime : public engine::Behaviour {
    PATROL_OBJECT(DeactivateByTime, engine::Behaviour);

    float DeactivateTime = 3;

    void OnEnable() override;
    void OnDisable() override;
    void DeactivateThis();
};
