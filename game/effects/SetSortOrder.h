#pragma once
// Puts its renderer at sorting order `layerID` on its first frame.

#include "engine/core/World.h"

class SetSortOrder : public engine::Behaviour {
    PATROL_OBJECT(SetSortOrder, engine::Behaviour);

    int layerID = 8;

    void Start() override;
};
