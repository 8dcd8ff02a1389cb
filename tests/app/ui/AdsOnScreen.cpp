/*
 * Puts adverts on a test world's screen by playing the SDK's own sequence of load, wait and show
 * on the virtual clock. Nothing is delivered until the clock has moved and the platform is
 * flushed, so each step is followed by one or both. Click and close handlers write to a journal
 * under a mutex, and Take() flushes and empties it.
 */
#include "AdsOnScreen.h"

#include <gtest/gtest.h>

namespace ui_test {

namespace {
constexpr double kPastLatency = 0.31;  // the configured 300 ms, and a little
}

AdsOnScreen::AdsOnScreen(testing_support::TestWorld& tw)
    : tw_(tw), ads_(adsdk::AdsPlatform::Install(tw.world(), {{}, adsdk::Delivery::Pumped})) {}

void AdsOnScreen::Advance(double seconds) {
    // The clock moves before the flush, or what falls due in this span would stay undelivered.
    tw_.clock().Advance(seconds);
    ads_.Flush();
}

void AdsOnScreen::ShowInterstitial() {
    std::shared_ptr<adsdk::InterstitialAd> loaded;
    adsdk::InterstitialAd::Load(ads_.sdk(), ads_.sdk().ids().interstitial, {},
                                [&](std::shared_ptr<adsdk::InterstitialAd> ad, std::optional<adsdk::AdError>) {
                                    // The callback can run on an SDK thread, so the hand-over is
                                    // locked here and where the result is read.
                                    std::lock_guard lock(mutex_);
                                    loaded = std::move(ad);
                                });
    Advance(kPastLatency);
    {
        std::lock_guard lock(mutex_);
        interstitial_ = std::move(loaded);
    }
    ASSERT_TRUE(interstitial_) << "the interstitial did not load";
    // Subscribed before Show, so no event of this showing is missed.
    interstitial_->OnAdClicked += [this] { Note("clicked"); };
    interstitial_->OnAdFullScreenContentClosed += [this] { Note("closed"); };
    interstitial_->Show();
    ads_.Flush();
    ASSERT_TRUE(ads_.FullScreen()) << "the interstitial is not on screen";
}

void AdsOnScreen::ShowSecondInterstitial() {
    auto& second = ads_.secondNetwork();
    const adsdk::AdIds ids = ads_.sdk().ids();
    second.Initialize(ids.secondGameId, true, nullptr);
    // Initializing and loading each need their own wait before the next call.
    Advance(kPastLatency);
    second.Load(ids.secondInterstitial);
    Advance(kPastLatency);
    second.Show(ids.secondInterstitial, nullptr);
    ads_.Flush();
    ASSERT_TRUE(ads_.FullScreen()) << "the second network's interstitial is not on screen";
}

int AdsOnScreen::ShowBanner(adsdk::AdPosition position, adsdk::AdSize size) {
    auto view = adsdk::BannerView::Create(ads_.sdk(), ads_.sdk().ids().banner, size, position);
    view->OnAdClicked += [this] { Note("banner clicked"); };
    view->LoadAd({});
    Advance(kPastLatency);
    // Keeps the banner alive after this call.
    banners_.push_back(view);
    return view->slot();
}

std::vector<std::string> AdsOnScreen::Take() {
    // Flushed before locking: a handler run meanwhile calls Note, which needs the same mutex.
    ads_.Flush();
    std::lock_guard lock(mutex_);
    return std::exchange(journal_, {});
}

void AdsOnScreen::Note(std::string entry) {
    std::lock_guard lock(mutex_);
    journal_.push_back(std::move(entry));
}

}  // namespace ui_test
