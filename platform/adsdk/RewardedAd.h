#pragma once
// A rewarded advert: the reward callback runs when the player has watched it to
// the end, just before it closes.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/adsdk/FullScreenAd.h"

namespace adsdk {

class RewardedAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    using RewardCallback = std::function<void(const Reward&)>;

    // `done` runs on the SDK thread with the advert, or an error, or (configured) neither.
    static void Load(AdsSdk& sdk, std::string adUnitId, const AdRequest& request, LoadCallback done);
    // `userEarnedReward` runs on the SDK thread.
    void Show(RewardCallback userEarnedReward) { Present(std::move(userEarnedReward)); }
    Reward GetRewardItem() const { return RewardOnOffer(); }

    explicit RewardedAd(detail::AdOrigin origin) : FullScreenAd(std::move(origin)) {}
};

}  // namespace adsdk
