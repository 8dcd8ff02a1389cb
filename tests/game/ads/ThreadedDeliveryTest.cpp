// The mediation under live SDK threads: load results and advert events arrive
// on those threads while the main loop runs. Built with ThreadSanitizer this
// proves the hand-over; without it, that nothing is lost or paid twice.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "MediationFixture.h"

namespace ads_test {
namespace {

using adsdk::AdFormat;
using adsdk::Network;

analytics::AnalyticsOptions LiveAnalytics() {
    analytics::AnalyticsOptions options;
    options.delivery = adsdk::Delivery::Live;
    options.remoteConfig.fetchLatencyMs = 0;
    return options;
}

TEST(ThreadedDelivery, ThousandsOfCallbacksFromSdkThreadsWhileTheLoopRuns) {
    DataDir dir;
    dir.Write("ads.json", R"({"initialization": {"latency_ms": 0}, "consent": {"latency_ms": 0}})");
    MediationRig rig({dir.path(), adsdk::Delivery::Live}, LiveAnalytics());
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial,
                            AdFormat::Banner, AdFormat::AppOpen})
        ASSERT_EQ(rig.platform->Configure(Network::Main, format, {.latencyMs = 0}), "");
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
        ASSERT_EQ(rig.platform->Configure(Network::Second, format, {.latencyMs = 0}), "");
    rig.Build();
    // The SDK threads wait in real time for the virtual clock's due times, so
    // the loop lets real time keep pace with it.
    rig.tw.frameDt = 0.001;
    const auto step = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        rig.tw.Step(1);
    };

    int rewards = 0;
    int shown = 0;
    size_t events = 0;
    size_t lines = 0;  // most handler steps write one
    for (int round = 0; round < 600; ++round) {
        Corvane_Admob& ads = *rig.admob;
        // Every few rounds a failure to open sends a format to the second network.
        const bool failOpen = round % 7 == 3;
        ASSERT_EQ(rig.platform->Configure(Network::Main, AdFormat::Interstitial, {.openFails = failOpen}), "");
        ASSERT_EQ(rig.platform->Configure(Network::Main, AdFormat::Rewarded, {.openFails = failOpen}), "");
        ads.loadInterstitialAD();
        ads.loadRewardVideoAD();
        ads.loadRewardInt();
        step();
        switch (round % 3) {
            case 0:
                ads.showInterstitialAD();
                break;
            case 1:
                ads.showRewardADsBoth([&] { ++rewards; });
                break;
            default:
                ads.showAppOpenAD();
                break;
        }
        ads.showBanner1();
        ads.showBigBannerAD(round % 7);
        step();
        if (rig.platform->FullScreen()) {
            ++shown;
            rig.platform->ActOnFullScreen(adsdk::PlayerAction::Complete);
        }
        ads.hideBanner1();
        ads.hideBigBanner();
        if (round % 50 == 0) {
            rig.tw->SetApplicationPaused(true);
            rig.tw->SetApplicationPaused(false);
        }
        step();
        events += rig.TakeEvents().size();
        lines += rig.tw.TakeLog().size();
    }
    for (int i = 0; i < 10; ++i) step();
    EXPECT_GT(events, 1000u);
    EXPECT_GT(lines, 3000u);
    EXPECT_GT(shown, 100);
    EXPECT_GT(rewards, 0);
    EXPECT_LE(rewards, shown) << "no advert pays twice";
}

}  // namespace
}  // namespace ads_test
