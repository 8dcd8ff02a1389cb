#pragma once
// The state of a level button of the second layout, set on its first frame
// from the unlock counter of the stored level mode (0 normal, 1 snow,
// 2 stunt, 3 drift): a passed level shows its done mark (child 0), the next
// level to play its current mark (child 1), both usable; a later level gets
// its Button disabled and keeps its lock overlay (child 2). Any other mode
// keeps the counter it read last.

#include "engine/core/World.h"

class LevelLockingChecker : public engine::Behaviour {
    PATROL_OBJECT(LevelLockingChecker, engine::Behaviour);

    int ID = 1;            // the button's level number, 1-based
    int LockingValue = 0;  // the counter read for the current mode

    void Start() override;
};
