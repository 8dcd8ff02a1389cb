#pragma once
// The lock of a level button of the first layout. When enabled it reads the
// unlock counter of the stored level mode (0 normal, 1 snow, 2 desert) and,
// once the counter has reached the button's level, hides the lock icon
// (child 1) and makes the button usable. Any other mode keeps the counter it
// read last, so the button stays as the scene built it.

#include "engine/core/World.h"

class LockingManager_KT : public engine::Behaviour {
    PATROL_OBJECT(LockingManager_KT, engine::Behaviour);

    int ID = 1;            // the button's level number, 1-based
    int LockingValue = 0;  // the counter read for the current mode

    void OnEnable() override;
};
