// Costs of the boot and economy pieces that run every frame or on every
// rewarded advert: an idle menu-like frame (coin label, closed daily-rewards
// panel, idle scene loader), a frame of a running load, the daily-reward
// question, and granting a reward.

#include <benchmark/benchmark.h>

#include "BenchWorld.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/CoinBar.h"
#include "game/boot/Data_KT.h"
#include "game/boot/SceneLoaderAds.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/sceneloader/SceneLoaderBuilder.h"
#include "platform/services/DailyRewards.h"

namespace {

// Holds the menu-like scene that the benchmarks below share. `rewards` and `loader` are plain
// pointers to components built in the world, so they must not be used after the scene is gone.
struct BootScene : bench::BenchWorld {
    BootScene() {
        // An empty scene, registered so that BM_LoadingFrame has a name to load.
        world->RegisterScene("Next", [](engine::World&) {});
        world->Construct([&] {
            engine::RectTransform& canvas = engine::CreateUiObject(*world, "Canvas");
            canvas.gameObject().AddComponent<engine::Canvas>();
            engine::GameObject& coins = engine::CreateUiObject(*world, "Coins", &canvas.transform()).gameObject();
            coins.AddComponent<engine::Text>();
            coins.AddComponent<CoinBar>();
            rewards = &services::BuildDailyRewardsPanel(*world, &canvas.transform());
            loader = &sceneloader::BuildSceneLoader(*world, nullptr);
            loader->gameObject().AddComponent<SceneLoaderAds>();
        });
        analytics::AnalyticsServices::Of(*world).playerStats().Initialize();
        // These frames run before any timing, which keeps first-frame work such as Start callbacks
        // out of the results.
        Frame();
        Frame();
    }
    services::DailyRewards* rewards = nullptr;
    sceneloader::SceneLoader* loader = nullptr;
};

void BM_IdleBootFrame(benchmark::State& state) {
    BootScene scene;
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_IdleBootFrame);

void BM_LoadingFrame(benchmark::State& state) {
    BootScene scene;
    // Set before LoadScene so the load begins with this length. At 1/60 s a frame, 1e9 seconds is
    // 60 billion frames, so the timed frames stay inside the running load.
    scene.loader->loadSeconds = 1e9f;  // never completes
    scene.loader->LoadScene("Next");
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_LoadingFrame);

void BM_DailyRewardAvailable(benchmark::State& state) {
    BootScene scene;
    // Claiming first means the question is timed in the state that follows a claim. No frame runs
    // in the loop, so the virtual clock stands still between calls.
    scene.rewards->Claim();
    for (auto _ : state) benchmark::DoNotOptimize(scene.rewards->IsRewardAvailable());
}
BENCHMARK(BM_DailyRewardAvailable);

void BM_RewardedAdWatchedCoins(benchmark::State& state) {
    BootScene scene;
    Data_KT::AdType = 0;
    for (auto _ : state) {
        Data_KT::RewardedAdWatched();
        // Emptying the log on each pass keeps its lines from piling up over a long run; the cost
        // of doing so is part of the measured time.
        scene.world->log().Take();
    }
    // Taken once after the loop, so this cost is not measured.
    analytics::AnalyticsServices::Of(*scene.world).TakeEvents();
}
BENCHMARK(BM_RewardedAdWatchedCoins);

}  // namespace
