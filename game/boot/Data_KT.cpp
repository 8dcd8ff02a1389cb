/*
 * Keeps the shared economy object reachable through `instance` and alive across scene loads, and
 * stores its own "coins" counter in the preferences. CoinsAddition and GoldAddition change no
 * balance.
 */
#include "game/boot/Data_KT.h"

#include <string>

#include "engine/prefs/Prefs.h"

PATROL_REFLECT(Data_KT) {
    type.staticField("instance", &Data_KT::instance);
    type.staticField("AdType", &Data_KT::AdType);
    type.property("Coins", &Data_KT::Coins, &Data_KT::SetCoins);
    type.staticMethod("CoinsAddition", &Data_KT::CoinsAddition);
    type.staticMethod("GoldAddition", &Data_KT::GoldAddition);
    type.staticMethod("RewardedAdWatched", &Data_KT::RewardedAdWatched);
}

void Data_KT::Awake() {
    // If another Data_KT wakes later, it takes over as the instance.
    instance = this;
}

void Data_KT::Start() {
    world().DontDestroyOnLoad(gameObject());
}

int Data_KT::Coins() const {
    return engine::Prefs::GetInt("coins", 0);
}

void Data_KT::SetCoins(int value) {
    engine::Prefs::SetInt("coins", value);
    // Raised after the write, so a listener that reads Coins sees the new value.
    allCashUpdate.Invoke();
}

void Data_KT::CoinsAddition(int coins) {
    engine::Debug::Log(std::to_string(coins) + " Coins Added");
}

void Data_KT::GoldAddition(int coins) {
    engine::Debug::Log(std::to_string(coins) + " Gold Added");
}
