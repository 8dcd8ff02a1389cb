#pragma once
// Reward buttons of the store and reward panels: watch a rewarded advert for
// the reward kind the button passes (Data_KT::AdType).

#include "engine/core/World.h"

class IapPanel : public engine::Behaviour {
    PATROL_OBJECT(IapPanel, engine::Behaviour);

    // Without an ads object only the kind is set; nothing is granted.
    void ShowRewardedAd(int AdType);
    void hidemedeim();
};
