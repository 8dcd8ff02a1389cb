/*
 * Links the double-claim signal to a rewarded advert request while this object is enabled.
 */
#include "game/boot/DailyRewardsDouble.h"

#include "game/boot/RewardedAdRequest.h"
#include "platform/services/DailyRewards.h"

PATROL_REFLECT(DailyRewardsDouble) {}

void DailyRewardsDouble::OnEnable() {
    rewards_ = GetComponent<services::DailyRewards>();
    if (!rewards_) {
        engine::Debug::LogError("DailyRewardsDouble on '" + gameObject().path() + "' has no DailyRewards beside it");
        return;
    }
    // The token lets OnDisable remove this handler; otherwise each re-enabling would add another,
    // and one claim would request several adverts.
    token_ = rewards_->onDoubleClaim.Add([] { boot::RequestRewardedAd(kAdType); });
}

void DailyRewardsDouble::OnDisable() {
    if (services::DailyRewards* rewards = rewards_.get()) rewards->onDoubleClaim.Remove(token_);
    token_ = 0;
}
