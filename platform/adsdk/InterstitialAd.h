#pragma once
// An interstitial advert: loaded, shown once, closed by the player.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/adsdk/FullScreenAd.h"

namespace adsdk {

class InterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;

    // `done` runs on the SDK thread with the advert, or an error, or (configured) neither.
    static void Load(AdsSdk& sdk, std::string adUnitId, const AdRequest& request, LoadCallback done);
    void Show() { Present(nullptr); }

    explicit InterstitialAd(detail::AdOrigin origin) : FullScreenAd(std::move(origin)) {}
};

}  // namespace adsdk
