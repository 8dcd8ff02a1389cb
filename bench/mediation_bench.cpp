#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "game/ads/AdmobLink.h"
#include "game/ads/AdsObjectBuilder.h"
#include "game/ads/Corvane_Admob.h"
#include "platform/adsdk/AdsPlatform.h"
#include "platform/analytics/AnalyticsServices.h"

namespace {

using Corvane_Mediation::AdsLoadingStatus;
using Corvane_Mediation::Corvane_Admob;

// A phone on the virtual clock with both SDKs pumped by frames and, unless
// `withAds` is false, the ads object started with every format loaded.
struct MediationPhone {
    explicit MediationPhone(bool withAds) {
        world.log().SetEcho(nullptr);
        Corvane_Admob::ResetSharedState();
        engine::Device::Of(world).SetSystemMemorySize(4096);
        if (withAds) {
            world.Construct([&] { admob = Corvane_Mediation::BuildAdsObject(world).GetComponent<Corvane_Admob>(); });
            Frames(120);
            admob->loadInterstitialAD();
            Frames(120);
        }
    }
    ~MediationPhone() { Corvane_Admob::ResetSharedState(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        world.Frame();
    }

    engine::World world;
    adsdk::AdsPlatform& ads = adsdk::AdsPlatform::Install(world, {{}, adsdk::Delivery::Pumped});
    analytics::AnalyticsServices& analytics =
        analytics::AnalyticsServices::Install(world, {.delivery = adsdk::Delivery::Pumped});
    engine::VirtualClock& clock = static_cast<engine::VirtualClock&>(world.clock());
    Corvane_Admob* admob = nullptr;
};

// A whole frame of a world holding every loaded format and nothing to do. The
// mediation has no per-frame work of its own: compare with the baseline below.
void MediationIdleFrame(benchmark::State& state) {
    MediationPhone phone(true);
    if (!phone.admob->checkInterstitialAD() || !phone.admob->checkRewardAD() || !phone.admob->checkRewardIntAD() ||
        !phone.admob->checkBigBannerAD() || !phone.admob->IsAdAvailable()) {
        state.SkipWithError("not every format loaded");
        return;
    }
    for (auto _ : state) phone.Frame();
}
BENCHMARK(MediationIdleFrame);

// The same frame without the ads object: the engine's and SDKs' own share.
void IdleFrameWithoutMediation(benchmark::State& state) {
    MediationPhone phone(false);
    for (auto _ : state) phone.Frame();
}
BENCHMARK(IdleFrameWithoutMediation);

// The main-thread half of 100 SDK callbacks: the queued steps run on the next
// frame's drain, each finding the object again through its weak handle.
void DrainHundredQueuedCallbacks(benchmark::State& state) {
    MediationPhone phone(true);
    auto link = std::make_shared<Corvane_Mediation::AdmobLink>(*phone.admob, phone.ads.sdk(), phone.analytics.client());
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 100; ++i)
            link->Queue([i](Corvane_Admob&) {
                Corvane_Admob::interstitial_Status = i % 2 ? AdsLoadingStatus::Loaded : AdsLoadingStatus::NotLoaded;
            });
        state.ResumeTiming();
        benchmark::DoNotOptimize(phone.world.mainThread().Drain());
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(DrainHundredQueuedCallbacks);

}  // namespace
