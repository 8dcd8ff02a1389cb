#pragma once
// On the complete panel of desert and drift levels (level modes 2 and 3):
// when the panel opens, the mode's unlock counter ("UNLOCKLEVELDESERT" or
// "DRIFTLevels") is raised by one if the completed level is at least the
// counter, so the next level of the set opens in level selection. The HUD's
// own completion step unlocks nothing for these modes.

#include "engine/core/World.h"

class ModeLevelUnlock : public engine::Behaviour {
    PATROL_OBJECT(ModeLevelUnlock, engine::Behaviour);

    void OnEnable() override;
};
