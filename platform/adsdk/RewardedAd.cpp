/*
 * Loads rewarded adverts through LoadAs, which wraps the origin in a RewardedAd.
 */
#include "platform/adsdk/RewardedAd.h"

namespace adsdk {

void RewardedAd::Load(AdsSdk& sdk, std::string adUnitId, const AdRequest&, LoadCallback done) {
    detail::LoadAs<RewardedAd>(sdk, AdFormat::Rewarded, std::move(adUnitId), std::move(done));
}

}  // namespace adsdk
