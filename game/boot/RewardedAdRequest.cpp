/*
 * Stores the reward kind before showing the advert; the order matters because RewardedAdWatched
 * reads Data_KT::AdType when the callback runs, not here.
 */
#include "game/boot/RewardedAdRequest.h"

#include "engine/core/Log.h"
#include "game/ads/CV_AdsCall.h"
#include "game/boot/Data_KT.h"

namespace boot {

void RequestRewardedAd(int adType) {
    Data_KT::AdType = adType;
    if (auto* ads = Corvane_Mediation::CV_AdsCall::FindAds())
        ads->showRewardADsBoth([] {
            Data_KT::RewardedAdWatched();
            engine::Debug::Log("RewardGiven");
        });
}

}  // namespace boot
