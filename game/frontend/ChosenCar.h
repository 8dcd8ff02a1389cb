#pragma once
// The player's chosen car is an owned one: a car only browsed in the garage
// and left unbought is not the choice. The menu stands on OwnedChoice() when
// it starts, and ShowOwned() puts it back on the showroom when the garage is
// left on a locked car (the garage writes "SELECTEDPlayer" for every car it
// shows).

#include "engine/core/World.h"

class ChosenCar : public engine::Behaviour {
    PATROL_OBJECT(ChosenCar, engine::Behaviour);

    // "SELECTEDPlayer" when that car is owned, else the last car bought
    // ("UnlockLastjeep") when owned, else car 0, which is always owned.
    static int OwnedChoice();
    void ShowOwned();
};
