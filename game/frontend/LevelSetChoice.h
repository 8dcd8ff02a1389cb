#pragma once
// The level set chosen on the menu's mode panel (normal, snow, desert or
// drift), carried to level selection so it opens that set's levels instead
// of asking for a set again.
//
// Choose(set) records the choice when the menu's set button is pressed;
// OpenIfChosen() opens the set's level panel once level selection is on
// screen (after the garage's PLAY, or at once for the sets that skip the
// garage) and drops the choice. Leaving the garage or a free-roam choice
// drops it too (Forget), so level selection reached in any other way still
// asks for a set.

#include "engine/core/World.h"

class LevelSelection_KT;

class LevelSetChoice : public engine::Behaviour {
    PATROL_OBJECT(LevelSetChoice, engine::Behaviour);

    engine::Ref<LevelSelection_KT> levelSelection;

    void Choose(int set);
    void OpenIfChosen();
    void Forget();
    bool chosen() const { return set_ >= 0; }

private:
    int set_ = -1;  // -1: none waits
};
