#pragma once
// A marker component with no behaviour of its own.

#include "engine/core/World.h"

class Distance : public engine::Behaviour {
    PATROL_OBJECT(Distance, engine::Behaviour);
};
