#pragma once
// A banner view: created at an anchor (or x, y), loaded with a request, shown and
// hidden. It is on the screen from its creation (visible until hidden) to its
// Destroy, whether or not the game still holds it, as a native view would be.
// Events arrive on the SDK thread; one impression (and its paid event) is
// recorded per loaded advert, when it is first visible.

#include <memory>
#include <mutex>
#include <string>

#include "platform/adsdk/AdScreen.h"
#include "platform/adsdk/AdTypes.h"
#include "platform/adsdk/Event.h"

namespace adsdk {

class AdsSdk;
namespace detail {
struct SdkCore;
}

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static std::shared_ptr<BannerView> Create(AdsSdk& sdk, std::string adUnitId, AdSize size, AdPosition position);
    static std::shared_ptr<BannerView> Create(AdsSdk& sdk, std::string adUnitId, AdSize size, int x, int y);

    Event<> OnBannerAdLoaded;
    Event<AdError> OnBannerAdLoadFailed;
    Event<AdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;  // the landing page after a click
    Event<> OnAdFullScreenContentClosed;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void SetPosition(AdPosition position);
    void SetPosition(int x, int y);
    // Off the screen; handlers and undelivered events dropped. Later calls do nothing.
    void Destroy();
    ResponseInfo GetResponseInfo() const;

    int slot() const { return slot_; }
    BannerState state() const;
    // Into `out`, reusing its storage: no allocation once `out` has held it.
    void CopyStateTo(BannerState& out) const;
    // The player taps the banner: clicked, the landing page opens, the player
    // comes back. Empty text when done, else why it cannot be tapped.
    std::string Click();

    BannerView(std::weak_ptr<detail::SdkCore> core, BannerState state);

private:
    void Post(detail::SdkCore& core, std::function<void(BannerView&)> step);
    void Loaded(detail::SdkCore& core, ResponseInfo response);
    // Records the impression of the loaded advert once it is visible.
    void RecordImpressionIfDue(detail::SdkCore& core);

    const std::weak_ptr<detail::SdkCore> core_;
    const int slot_;
    mutable std::mutex mutex_;
    BannerState state_;
    ResponseInfo response_;
    bool impressionRecorded_ = false;
    bool destroyed_ = false;
};

}  // namespace adsdk
