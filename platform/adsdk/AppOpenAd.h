#pragma once
// An app-open advert, meant for the return to the foreground. It is loaded for
// an orientation; how long a loaded one stays usable is the game's rule (its
// loadTime() is there for that).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/adsdk/FullScreenAd.h"

namespace adsdk {

class AppOpenAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

    // `done` runs on the SDK thread with the advert, or an error, or (configured) neither.
    static void Load(AdsSdk& sdk, std::string adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback done);
    void Show() { Present(nullptr); }
    ScreenOrientation orientation() const { return orientation_; }

    AppOpenAd(detail::AdOrigin origin, ScreenOrientation orientation)
        : FullScreenAd(std::move(origin)), orientation_(orientation) {}

private:
    const ScreenOrientation orientation_;
};

}  // namespace adsdk
