#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "platform/adsdk/AdsPlatform.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/analytics/AnalyticsServices.h"

namespace {

using namespace adsdk;

// A world on the virtual clock with both platform services pumped by frames.
struct Phone {
    engine::World world;
    AdsPlatform& ads = AdsPlatform::Install(world, {{}, Delivery::Pumped});
    analytics::AnalyticsServices& analytics =
        analytics::AnalyticsServices::Install(world, {.delivery = Delivery::Pumped});
    engine::VirtualClock& clock = static_cast<engine::VirtualClock&>(world.clock());

    Phone() { world.log().SetEcho(nullptr); }
};

// What a frame where nothing happens costs the platform: both services look
// for due work and find none (no allocation, no thread hand-off).
void AdsIdleFrameFlush(benchmark::State& state) {
    Phone phone;
    for (auto _ : state) {
        phone.clock.Advance(1.0 / 60.0);
        phone.ads.Flush();
        phone.analytics.Flush();
    }
}
BENCHMARK(AdsIdleFrameFlush);

// One load answered on the SDK thread: post, hand-off to the thread, callback,
// hand-back to the flushing main thread.
void AdsLoadRoundTrip(benchmark::State& state) {
    Phone phone;
    phone.ads.Configure(Network::Main, AdFormat::Interstitial, {.latencyMs = 0});
    std::atomic<int64_t> delivered{0};
    for (auto _ : state) {
        InterstitialAd::Load(phone.ads.sdk(), "unit/bench", {},
                             [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) {
                                 benchmark::DoNotOptimize(ad.get());
                                 ++delivered;
                             });
        phone.ads.Flush();
    }
    state.SetItemsProcessed(delivered.load());
}
BENCHMARK(AdsLoadRoundTrip);

// A whole interstitial: load, show (opened, impression, paid), the player's
// complete (closed), with the pause and resume run on the main thread.
void AdsInterstitialCycle(benchmark::State& state) {
    Phone phone;
    phone.ads.Configure(Network::Main, AdFormat::Interstitial, {.latencyMs = 0});
    std::shared_ptr<InterstitialAd> held;
    for (auto _ : state) {
        InterstitialAd::Load(phone.ads.sdk(), "unit/bench", {},
                             [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) { held = std::move(ad); });
        phone.ads.Flush();
        held->Show();
        phone.ads.Flush();
        phone.ads.ActOnFullScreen(PlayerAction::Complete);
        phone.ads.Flush();
        phone.world.mainThread().Drain();
    }
}
BENCHMARK(AdsInterstitialCycle);

// One analytics event into the sink: memory only (range 0) or appended and
// flushed to analytics.jsonl (range 1). Read and cleared every 1000 events, as
// the driver would.
void AnalyticsLogEvent(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("patrol-adsdk-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        engine::World world;
        world.log().SetEcho(nullptr);
        analytics::AnalyticsOptions options;
        if (state.range(0)) options.dataDirectory = dir;
        auto& services = analytics::AnalyticsServices::Install(world, std::move(options));
        int64_t n = 0;
        for (auto _ : state) {
            services.client().LogEvent("interstitial_loaded");
            if (++n % 1000 == 0) benchmark::DoNotOptimize(services.TakeEvents());
        }
        state.SetItemsProcessed(n);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(AnalyticsLogEvent)->Arg(0)->Arg(1);

}  // namespace
