#pragma once
// The economy object, kept alive across scene loads from the splash on.
//
// The coin balance itself is the store key "COINSEARNED" (PrefsManager); every
// screen reads and writes it directly. Data_KT holds what all screens share
// about rewarded adverts: `AdType` names the reward of the next rewarded
// advert that counts as watched, and RewardedAdWatched() grants it.
//
//     Data_KT::AdType = 3;                   // set just before the advert
//     ads->showRewardADsBoth([] { Data_KT::RewardedAdWatched(); });
//
// Rewards aimed at other screens reach them through the receiver interfaces of
// RewardReceivers.h (RewardKinds.cpp holds the table), so a reward whose
// receiver is not in the running scenes does nothing and logs one line naming
// the kind and the missing receiver.

#include "engine/core/World.h"
#include "platform/services/Signal.h"

class Data_KT : public engine::Behaviour {
    PATROL_OBJECT(Data_KT, engine::Behaviour);

    static inline engine::Ref<Data_KT> instance;  // set when it wakes
    // Reward kind of the next completed rewarded advert; keeps its value after a grant.
    static inline int AdType = 0;
    static inline services::Signal<> allCashUpdate;  // after every write of Coins
    static inline services::Signal<> allGemsUpdate;  // nothing raises it

    // A second counter under "coins", separate from the balance "COINSEARNED".
    int Coins() const;
    void SetCoins(int value);

    // Log lines only.
    static void CoinsAddition(int coins);
    static void GoldAddition(int coins);

    // Grants the reward of the current AdType (RewardKinds.cpp).
    static void RewardedAdWatched();

    void Awake() override;
    void Start() override;
};
