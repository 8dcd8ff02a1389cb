#pragma once
// Hides its own object a given time after the last request; each request
// replaces the one before (an effect shown again stays up for the full time).

#include "engine/core/World.h"

class AutoDesactiveEffect : public engine::Behaviour {
    PATROL_OBJECT(AutoDesactiveEffect, engine::Behaviour);

    void SetAutoDesactivate(float time);
    void Desactive();
};
