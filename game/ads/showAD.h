#pragma once
// A test panel of advert buttons; each finds the facade first and does nothing
// without one.

#include "engine/core/World.h"

namespace Corvane_Mediation {

class showAD : public engine::Behaviour {
    PATROL_OBJECT(showAD, engine::Behaviour);

    engine::Ref<engine::GameObject> reward;  // shown when a rewarded advert pays

    void showBanner();
    void loadInter();
    void showInt();
    void showReward();
    void rewardDone();
    void bigBanner();
};

}  // namespace Corvane_Mediation
