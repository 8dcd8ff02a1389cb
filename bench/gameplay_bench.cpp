// One gameplay frame of the busiest level (the city with traffic, the
// navigation HUD, a checkpoint run and the full HUD): logic, physics,
// traffic and HUD, no rendering. A steady driving frame allocates nothing.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

#include "BenchWorld.h"
#include "content/Scenes.h"
#include "engine/input/InputSystem.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/TimeController.h"

extern "C" void* __libc_malloc(size_t size);

namespace {
std::atomic<uint64_t> g_mallocs{0};
}  // namespace

// Every heap allocation of the program passes through malloc (operator new
// included), so counting here shows what a frame allocates.
extern "C" void* malloc(size_t size) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

namespace {

constexpr int kBusiestMode = 3;  // drift levels on the city's roads
constexpr int kBusiestLevel = 7;

void GameplayFrameOfTheBusiestLevel(benchmark::State& state) {
    bench::BenchWorld bw;
    engine::World& world = *bw.world;
    content::RegisterScenes(world);
    PrefsManager::SetGameMode("challange");
    PrefsManager::SetLevelMode(kBusiestMode);
    PrefsManager::SetCurrentLevel(kBusiestLevel);
    PrefsManager::SetProfileFill(1);  // no rate-us panel stopping time
    world.LoadSceneNow("GamePlay_KT");
    // The level starts on foot: the player gets into the chosen car first.
    GameManager::Instance->CurrentCar = LevelManager_CV::instace->SelectedPlayer;
    GameManager::Instance->GetInVehicle();
    // Steady driving: the level neither ends by time nor by an objective here.
    TimeController::Instance->UpdateTimer(24 * 3600);
    // Driving a wide circle at part throttle, the traffic spawned around it.
    auto& input = engine::InputSystem::Of(world);
    input.SetAxis("Vertical", 0.45f);
    input.SetAxis("Horizontal", 0.35f);
    for (int i = 0; i < 600; ++i) bw.Frame();

    // Only the frames count, not the benchmark's own bookkeeping.
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = g_mallocs.load(std::memory_order_relaxed);
        bw.Frame();
        allocations += g_mallocs.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(GameplayFrameOfTheBusiestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
