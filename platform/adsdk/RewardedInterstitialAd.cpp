/*
 * Loads rewarded interstitials through LoadAs; the format passed here is what makes Present pay
 * the reward.
 */
#include "platform/adsdk/RewardedInterstitialAd.h"

namespace adsdk {

void RewardedInterstitialAd::Load(AdsSdk& sdk, std::string adUnitId, const AdRequest&, LoadCallback done) {
    detail::LoadAs<RewardedInterstitialAd>(sdk, AdFormat::RewardedInterstitial, std::move(adUnitId), std::move(done));
}

}  // namespace adsdk
