// Costs of the front end: building the menu scene, a frame of the menu with
// nothing happening, and synthesising the game's music.

#include <benchmark/benchmark.h>

#include <memory>

#include "content/Scenes.h"
#include "content/menu/MenuScene.h"
#include "engine/core/World.h"
#include "game/frontend/GameSounds.h"

namespace {

std::unique_ptr<engine::World> MenuWorld(engine::VirtualClock*& clock) {
    auto c = std::make_unique<engine::VirtualClock>();
    clock = c.get();
    engine::WorldOptions options;
    options.clock = std::move(c);
    auto world = std::make_unique<engine::World>(std::move(options));
    world->log().SetEcho(nullptr);
    content::RegisterScenes(*world);
    return world;
}

// The whole menu scene (backdrop, panels, daily rewards, loader) built and
// activated; the sound clips are cached after the first build.
void MenuSceneBuild(benchmark::State& state) {
    engine::VirtualClock* clock = nullptr;
    auto world = MenuWorld(clock);
    for (auto _ : state) world->LoadSceneNow(content::kMenuSceneName);
}
BENCHMARK(MenuSceneBuild)->Unit(benchmark::kMicrosecond);

// One frame of the running menu with nobody touching it.
void MenuQuietFrame(benchmark::State& state) {
    engine::VirtualClock* clock = nullptr;
    auto world = MenuWorld(clock);
    world->LoadSceneNow(content::kMenuSceneName);
    for (int i = 0; i < 10; ++i) {
        clock->Advance(1.0 / 60.0);
        world->Frame();
    }
    for (auto _ : state) {
        clock->Advance(1.0 / 60.0);
        world->Frame();
    }
}
BENCHMARK(MenuQuietFrame)->Unit(benchmark::kMicrosecond);

// The one-off synthesis cost of the two music loops at start-up.
void SynthesiseMusic(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(frontend::sounds::MenuMusic());
        benchmark::DoNotOptimize(frontend::sounds::GameplayMusic());
    }
}
BENCHMARK(SynthesiseMusic)->Unit(benchmark::kMillisecond);

}  // namespace
