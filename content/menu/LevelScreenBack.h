#pragma once
// The level-selection screen's one back button, a step at a time: from a
// level panel back to the level sets, from the level sets back to where the
// screen was opened from (the garage, or the main menu for LEVELS and for
// the snow set, which skips the garage).

#include "engine/core/World.h"

class LevelSelection_KT;
class PlayerSelection_KT;

namespace content::menu {

class LevelScreenBack : public engine::Behaviour {
    PATROL_OBJECT(LevelScreenBack, engine::Behaviour);

    engine::Ref<LevelSelection_KT> screen;
    engine::Ref<PlayerSelection_KT> garage;

    void Back();
};

}  // namespace content::menu
