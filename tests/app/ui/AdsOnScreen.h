#pragma once
// The ad networks of a test world, pumped on its virtual clock, with adverts put
// on the simulated phone's screen as the game would show them, and a journal of
// what the adverts report (clicks, closes), which arrive on the SDK threads.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/adsdk/AdsPlatform.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/InterstitialAd.h"
#include "support/TestWorld.h"

namespace ui_test {

class AdsOnScreen {
public:
    explicit AdsOnScreen(testing_support::TestWorld& tw);

    adsdk::AdsPlatform& ads() { return ads_; }
    // Moves the clock and delivers what is then due, without running a frame.
    void Advance(double seconds);
    // A main-network interstitial, opened now.
    void ShowInterstitial();
    // The second network's interstitial placement, opened now.
    void ShowSecondInterstitial();
    // A loaded, visible banner; returns its slot.
    int ShowBanner(adsdk::AdPosition position, adsdk::AdSize size = adsdk::AdSize::Banner());
    const std::vector<std::shared_ptr<adsdk::BannerView>>& views() const { return banners_; }
    // What the adverts reported since the last call: "clicked", "closed", "banner clicked".
    std::vector<std::string> Take();

private:
    void Note(std::string entry);

    std::mutex mutex_;
    std::vector<std::string> journal_;  // declared before ads_: the SDK threads write to it
    testing_support::TestWorld& tw_;
    adsdk::AdsPlatform& ads_;
    std::shared_ptr<adsdk::InterstitialAd> interstitial_;
    std::vector<std::shared_ptr<adsdk::BannerView>> banners_;
};

}  // namespace ui_test
