// Cost of the window's advert overlay per frame: reading the ad networks'
// screen and laying it out, with nothing shown, with a hidden banner view (the
// usual state once the game has asked for its banners), and with a full-screen
// advert over two banners.

#include <benchmark/benchmark.h>

#include <memory>
#include <mutex>

#include "BenchWorld.h"
#include "app/ui/AdOverlay.h"
#include "platform/adsdk/AdsPlatform.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/InterstitialAd.h"

namespace {

using adsdk::AdPosition;

// The world base is constructed before `ads`, so the platform has a world to install into. `ads`
// is a reference to what Install returns, not a copy.
struct AdsWorld : bench::BenchWorld {
    AdsWorld() : ads(adsdk::AdsPlatform::Install(*world, {{}, adsdk::Delivery::Pumped})) {}

    // Moves the clock before flushing, so that ad work falling due within the step is handled by
    // this flush. No World::Frame runs here.
    void Advance(double seconds) {
        clock->Advance(seconds);
        ads.Flush();
    }
    std::shared_ptr<adsdk::BannerView> Banner(AdPosition position, bool visible) {
        auto view = adsdk::BannerView::Create(ads.sdk(), ads.sdk().ids().banner, adsdk::AdSize::Banner(), position);
        view->LoadAd({});
        // Hiding comes before the clock moves, so the view is already hidden when the flush deals
        // with its load.
        if (!visible) view->Hide();
        Advance(0.31);
        return view;
    }
    void ShowInterstitial() {
        // The load callback may run on another thread, so `loaded` is written and read under this
        // mutex.
        std::mutex m;
        std::shared_ptr<adsdk::InterstitialAd> loaded;
        adsdk::InterstitialAd::Load(ads.sdk(), ads.sdk().ids().interstitial, {},
                                    [&](std::shared_ptr<adsdk::InterstitialAd> ad, std::optional<adsdk::AdError>) {
                                        std::lock_guard lock(m);
                                        loaded = std::move(ad);
                                    });
        Advance(0.31);
        std::lock_guard lock(m);
        // A load that fails leaves `loaded` null and shows nothing; the caller finds out by asking
        // FullScreen().
        if (loaded) loaded->Show();
        ads.Flush();
    }

    adsdk::AdsPlatform& ads;
    app::ui::AdOverlay overlay;
};

// Times only the overlay's Update. Neither the clock nor the ads are stepped in the loop, so the
// screen set up by the caller is laid out again on each pass.
void Run(benchmark::State& state, AdsWorld& w) {
    const app::ui::DrawSpace space{1280, 720, 1};
    for (auto _ : state) {
        w.overlay.Update(*w.world, space);
        benchmark::DoNotOptimize(w.overlay.layout());
    }
}

void AdOverlayNothingShown(benchmark::State& state) {
    AdsWorld w;
    Run(state, w);
}
BENCHMARK(AdOverlayNothingShown);

void AdOverlayHiddenBanner(benchmark::State& state) {
    AdsWorld w;
    auto banner = w.Banner(AdPosition::Top, false);
    Run(state, w);
}
BENCHMARK(AdOverlayHiddenBanner);

void AdOverlayFullScreenOverBanners(benchmark::State& state) {
    AdsWorld w;
    auto top = w.Banner(AdPosition::Top, true);
    auto bottom = w.Banner(AdPosition::Bottom, true);
    w.ShowInterstitial();
    // After SkipWithError the benchmark loop inside Run makes no passes, so calling Run below is
    // harmless and the failure is reported instead of a misleading time.
    if (!w.ads.FullScreen()) state.SkipWithError("the interstitial is not on screen");
    Run(state, w);
}
BENCHMARK(AdOverlayFullScreenOverBanners);

}  // namespace
