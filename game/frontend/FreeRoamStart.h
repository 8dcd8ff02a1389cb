#pragma once
// Free roaming (game mode "Free") in one of its variants, stored under
// "FreeRoamVariant" for the gameplay scene: "stunt" on the stunt course,
// "chase" in the city with a pursuit already running, "city" in the open
// city. The stunt, chase and free-roam buttons of both mode panels call it.
//
// Choose(variant) only records the choice (the menu's panel then goes
// through the garage); Drive(variant) records it and starts at once from
// level selection; DriveIfChosen() is the garage's PLAY after a Choose: it
// goes straight to the drive instead of asking for a level set again.
// Leaving the garage (Forget) or choosing a challenge mode drops the choice.

#include <string>

#include "engine/core/World.h"

class LevelSelection_KT;

class FreeRoamStart : public engine::Behaviour {
    PATROL_OBJECT(FreeRoamStart, engine::Behaviour);

    engine::Ref<LevelSelection_KT> levelSelection;

    static bool IsVariant(const std::string& variant);
    void Choose(std::string variant);
    void Drive(std::string variant);
    void DriveIfChosen();
    void Forget();

private:
    bool chosen_ = false;  // a Choose waits for the garage's PLAY
};
