/*
 * Builds the state the two networks share and derives values for adverts from it: response ids,
 * the serving adapter, closing times and paid amounts. The clock must be declared before both
 * callback threads, whose construction uses it.
 */
#include "platform/adsdk/SdkCore.h"

#include <cstdio>

namespace adsdk::detail {

SdkCore::SdkCore(engine::World& w, AdsConfig config, Delivery delivery, int64_t startUnixMs)
    : world(w),
      clock(w.clock(), startUnixMs),
      settings(std::move(config)),
      mainThread(clock.Resolve(delivery), clock.SteadyOffset()),
      secondThread(clock.Resolve(delivery), clock.SteadyOffset()) {}

void SdkCore::PostApplicationPause(bool paused) {
    engine::World& target = world;
    target.mainThread().Post([&target, paused] { target.SetApplicationPaused(paused); });
}

std::string SdkCore::NextResponseId() {
    char text[32];
    // The atomic increment keeps ids distinct across threads; the first is resp-000001, and
    // numbers past six digits simply grow longer.
    std::snprintf(text, sizeof text, "resp-%06llu", static_cast<unsigned long long>(++responses_));
    return text;
}

std::string SdkCore::ServingAdapter() const {
    for (const AdapterConfig& a : settings.Snapshot().adapters)
        if (a.ready) return a.className;
    // With no adapter ready the name is empty.
    return {};
}

double SdkCore::ClosableAt(AdFormat format, double openedAt) const {
    const FullScreenTiming t = settings.Snapshot().fullScreen;
    // Opened at 12.0 with a 5000 ms delay, the advert can be closed at 17.0.
    return openedAt + (IsRewarded(format) ? t.rewardAfterMs : t.closeAfterMs) / 1000.0;
}

AdValue PaidValueOf(AdFormat format) {
    const auto estimated = AdValue::Precision::Estimated;
    switch (format) {
        case AdFormat::Interstitial:
            return {25000, "USD", estimated};
        case AdFormat::Rewarded:
            return {40000, "USD", estimated};
        case AdFormat::RewardedInterstitial:
            return {30000, "USD", estimated};
        case AdFormat::AppOpen:
            return {15000, "USD", estimated};
        case AdFormat::Banner:
            // Leaves the switch for the amount returned below it.
            break;
    }
    return {1500, "USD", estimated};
}

}  // namespace adsdk::detail
