#pragma once
// A rewarded interstitial: shown at a natural break without an opt-in; pays its
// reward like a rewarded advert when watched to the end.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/adsdk/FullScreenAd.h"

namespace adsdk {

class RewardedInterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;
    using RewardCallback = std::function<void(const Reward&)>;

    // `done` runs on the SDK thread with the advert, or an error, or (configured) neither.
    static void Load(AdsSdk& sdk, std::string adUnitId, const AdRequest& request, LoadCallback done);
    // `userEarnedReward` runs on the SDK thread.
    void Show(RewardCallback userEarnedReward) { Present(std::move(userEarnedReward)); }
    Reward GetRewardItem() const { return RewardOnOffer(); }

    explicit RewardedInterstitialAd(detail::AdOrigin origin) : FullScreenAd(std::move(origin)) {}
};

}  // namespace adsdk
