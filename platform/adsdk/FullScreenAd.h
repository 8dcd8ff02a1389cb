#pragma once
// What the four full-screen formats share: the events, the can-show test, the
// show itself, destroy and the response information. An advert shows once.
//
// A show that opens sends the application pause to the main thread and reports,
// on the SDK thread: full-screen content opened, impression recorded, paid. The
// player's actions (AdScreen.h) then report clicks, the reward of the rewarded
// formats, and closed (with the resume). A show that cannot open reports failed
// to open: configured open failure, another advert on screen, or the advert used.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/adsdk/AdTypes.h"
#include "platform/adsdk/Event.h"

namespace adsdk {

class AdsSdk;
namespace detail {
struct SdkCore;

// What a load hands to the advert it made.
struct AdOrigin {
    std::weak_ptr<SdkCore> core;
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    ResponseInfo response;
    double loadTime = 0;
};

// Schedules a load of `format` on the SDK thread; `made` gets the origin of a
// new advert, or the error, or neither, as the configuration says.
void LoadFullScreen(AdsSdk& sdk, AdFormat format, std::string adUnitId,
                    std::function<void(std::optional<AdOrigin>, std::optional<AdError>)> made);

// The load of each format: `done` gets an `Ad` made from the origin (and `extra`).
template <class Ad, class... Extra>
void LoadAs(AdsSdk& sdk, AdFormat format, std::string adUnitId,
            std::function<void(std::shared_ptr<Ad>, std::optional<AdError>)> done, Extra... extra) {
    LoadFullScreen(sdk, format, std::move(adUnitId),
                   [done = std::move(done), extra...](std::optional<AdOrigin> origin, std::optional<AdError> error) {
                       if (!done) return;
                       done(origin ? std::make_shared<Ad>(std::move(*origin), extra...) : nullptr, std::move(error));
                   });
}
}  // namespace detail

// Adverts are made by their format's Load only, always owned by a shared_ptr
// (their events keep them alive until delivered).
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<AdError> OnAdFullScreenContentFailed;

    // Loaded, not yet shown and not destroyed.
    bool CanShowAd() const;
    // Drops the handlers and every event not yet delivered; waits for a handler
    // of this advert running on the SDK thread (unless called from one).
    void Destroy();
    ResponseInfo GetResponseInfo() const { return origin_.response; }
    const std::string& adUnitId() const { return origin_.adUnitId; }
    AdFormat format() const { return origin_.format; }
    // Seconds of the engine clock when the load completed (expiry is the game's rule).
    double loadTime() const { return origin_.loadTime; }

protected:
    explicit FullScreenAd(detail::AdOrigin origin) : origin_(std::move(origin)) {}
    // `rewarded` runs, on the SDK thread, when the player watched to the end.
    void Present(std::function<void(const Reward&)> rewarded);
    // What the rewarded formats pay.
    static const Reward& RewardOnOffer();

private:
    void Fail(detail::SdkCore& core, AdError error);
    void Post(detail::SdkCore& core, std::function<void(FullScreenAd&)> step);

    const detail::AdOrigin origin_;
    mutable std::mutex mutex_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace adsdk
