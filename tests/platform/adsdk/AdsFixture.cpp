/*
 * Carries out the helpers shared by the ads tests. LoadAny and ShowAny turn a format or a
 * base-class advert into a call on the concrete class, and Loaded builds on LoadAny and the
 * virtual clock to hand back a finished advert. Watch sends an advert's events into the journal,
 * which takes entries from several threads under one mutex.
 */
#include "AdsFixture.h"

#include "platform/adsdk/AppOpenAd.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/RewardedAd.h"
#include "platform/adsdk/RewardedInterstitialAd.h"

namespace adsdk_test {

using namespace adsdk;

void Journal::Note(std::string entry) {
    std::lock_guard lock(mutex_);
    // A main-thread entry goes into both lists, so it is copied here before the move below empties
    // it.
    if (std::this_thread::get_id() == main_) onMain_.push_back(entry);
    entries_.push_back(std::move(entry));
}

std::vector<std::string> Journal::Take() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    // Swapping hands over the entries and leaves the journal empty in one locked step. The
    // main-thread list is kept, so OnMainThread answers for the whole test.
    out.swap(entries_);
    return out;
}

std::vector<std::string> Journal::OnMainThread() const {
    std::lock_guard lock(mutex_);
    return onMain_;
}

PATROL_REFLECT(PauseProbe) {}

void PauseProbe::OnApplicationPause(bool paused) {
    pauses.push_back(paused);
    // Once set, the flag stays set, so a single stray call is still seen at the end.
    offMainThread = offMainThread || std::this_thread::get_id() != mainThread;
}

void LoadAny(AdsSdk& sdk, AdFormat format, std::string unit, AnyAdCallback done) {
    // A generic lambda, because each Load passes a pointer to its own advert class; the call to
    // done converts it to the base class.
    auto up = [done](auto ad, std::optional<AdError> error) { done(std::move(ad), std::move(error)); };
    switch (format) {
        case AdFormat::Interstitial:
            return InterstitialAd::Load(sdk, unit, {}, up);
        case AdFormat::Rewarded:
            return RewardedAd::Load(sdk, unit, {}, up);
        case AdFormat::RewardedInterstitial:
            return RewardedInterstitialAd::Load(sdk, unit, {}, up);
        case AdFormat::AppOpen:
            return AppOpenAd::Load(sdk, unit, ScreenOrientation::Landscape, {}, up);
        case AdFormat::Banner:
            break;
    }
    // FAIL records the failure and returns, so done is not called for a banner.
    FAIL() << "banners load through BannerView";
}

void ShowAny(FullScreenAd& ad, std::function<void(const Reward&)> rewarded) {
    if (auto* a = dynamic_cast<InterstitialAd*>(&ad)) return a->Show();
    if (auto* a = dynamic_cast<RewardedAd*>(&ad)) return a->Show(std::move(rewarded));
    if (auto* a = dynamic_cast<RewardedInterstitialAd*>(&ad)) return a->Show(std::move(rewarded));
    if (auto* a = dynamic_cast<AppOpenAd*>(&ad)) return a->Show();
    FAIL() << "not a full-screen format";
}

AdsPlatform& AdsFixture::ads() {
    // The options are used on the first call only; later calls return the same platform.
    if (!ads_) ads_ = &AdsPlatform::Install(tw.world(), {dir.path(), Delivery::Pumped});
    return *ads_;
}

void AdsFixture::Advance(double seconds) {
    // The clock moves first, because the flush delivers what is due at the clock's present time.
    tw.clock().Advance(seconds);
    ads().Flush();
}

std::shared_ptr<FullScreenAd> AdsFixture::Loaded(AdFormat format) {
    std::shared_ptr<FullScreenAd> loaded;
    std::mutex m;
    LoadAny(sdk(), format, "unit/loaded", [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) {
        std::lock_guard lock(m);
        loaded = std::move(ad);
    });
    // One millisecond past the configured latency: 300 ms becomes 0.301 s. If the load fails, the
    // result is null.
    Advance(ads().config().For(Network::Main, format).latencyMs / 1000.0 + 0.001);
    std::lock_guard lock(m);
    return loaded;
}

void AdsFixture::Watch(FullScreenAd& ad, const std::string& prefix) {
    // The prefix is copied into each handler, while the journal is reached through the fixture,
    // which has to be alive when an event fires.
    ad.OnAdPaid += [this, prefix](const AdValue& v) {
        journal.Note(prefix + "paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    };
    ad.OnAdImpressionRecorded += [this, prefix] { journal.Note(prefix + "impression"); };
    ad.OnAdClicked += [this, prefix] { journal.Note(prefix + "clicked"); };
    ad.OnAdFullScreenContentOpened += [this, prefix] { journal.Note(prefix + "opened"); };
    ad.OnAdFullScreenContentClosed += [this, prefix] { journal.Note(prefix + "closed"); };
    ad.OnAdFullScreenContentFailed +=
        [this, prefix](const AdError& e) { journal.Note(prefix + "failed " + std::to_string(e.GetCode())); };
}

std::vector<std::string> AdsFixture::ErrorLines() {
    std::vector<std::string> out;
    for (const auto& line : tw->log().Peek())
        if (line.level == engine::LogLevel::Error) out.push_back(line.text);
    return out;
}

}  // namespace adsdk_test
