#pragma once
// Hides its own object and `effect` a while after being armed; arming it
// again restarts the countdown. The drift display's end text carries one.

#include "engine/core/World.h"

class AutoDesactive : public engine::Behaviour {
    PATROL_OBJECT(AutoDesactive, engine::Behaviour);

    engine::Ref<engine::GameObject> effect;  // hidden together with this object

    // In `time` seconds of scaled game time.
    void SetAutoDesactivate(float time);
    void Desactive();
};
