/*
 * Settles on a car the player owns and puts it on show in the garage.
 */
#include "game/frontend/ChosenCar.h"

#include "game/boot/PrefsManager.h"
#include "game/frontend/PlayerSelection_KT.h"

PATROL_REFLECT(ChosenCar) {
    type.method("ShowOwned", &ChosenCar::ShowOwned);
}

namespace {

bool Owned(int car) {
    return car == 0 || PrefsManager::GetPlayerState(car) != 0;
}

}  // namespace

int ChosenCar::OwnedChoice() {
    const int chosen = PrefsManager::GetSelectedPlayerValue();
    if (Owned(chosen)) return chosen;
    const int lastBought = PrefsManager::GetLastJeepUnlock();
    return Owned(lastBought) ? lastBought : 0;
}

void ChosenCar::ShowOwned() {
    PlayerSelection_KT* garage = PlayerSelection_KT::instance.get();
    const int car = OwnedChoice();
    // Both the shown car and the stored choice must already match; if either differs, the garage
    // shows the owned car again.
    if (!garage || (garage->current == car && PrefsManager::GetSelectedPlayerValue() == car)) return;
    garage->ShowPlayerNow(car);
}
