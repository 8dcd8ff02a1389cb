#pragma once
// Put beside services::DailyRewards (the object BuildDailyRewardsPanel
// returns): a claim through the double button starts a rewarded advert of
// reward kind 14, which credits the claimed coins once more and closes the
// panel (RewardKinds.cpp).

#include "engine/core/World.h"
#include "platform/services/Signal.h"

namespace services {
class DailyRewards;
}

class DailyRewardsDouble : public engine::Behaviour {
    PATROL_OBJECT(DailyRewardsDouble, engine::Behaviour);

    static constexpr int kAdType = 14;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<services::DailyRewards> rewards_;
    services::Signal<>::Token token_ = 0;
};
