#pragma once
// A switch to chase mode that switches nothing: a collision with the
// player's car has no effect. Pursuits start from the bait cars instead.

#include "engine/core/World.h"

class ConverttoChaseMode : public engine::Behaviour {
    PATROL_OBJECT(ConverttoChaseMode, engine::Behaviour);

    engine::Ref<engine::GameObject> arrow;
    bool isCarhit = false;
};
