// Frames per second of each map in the window, as `patrol --scene MapDrive_<map>`
// shows it (a car on the map, the follow camera, the map's traffic), at 1280 x
// 720 and the fresh game's quality. Run under Xvfb: Mesa's software
// rasteriser there is the slow machine the default quality is tuned for. The
// world runs on a virtual clock, so every run does the same work; the process's
// peak resident memory after the map is a counter.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <string>

#include "BenchWorld.h"
#include "app/window/GlWindow.h"
#include "app/window/SdlSubsystem.h"
#include "app/window/WindowLoop.h"
#include "content/Scenes.h"
#include "content/maps/GameMaps.h"

namespace {

constexpr int kWarmFrames = 30;  // meshes uploaded, traffic spawned

void MapFramesInTheWindow(benchmark::State& state) {
    const app::window::SdlShutdown sdl;
    std::string why;
    if (!app::window::DisplayAvailable(why)) {
        state.SkipWithError(("no display: " + why).c_str());
        return;
    }
    const auto map = content::maps::kAllMaps[state.range(0)];
    std::unique_ptr<app::window::GlWindow> window =
        app::window::GlWindow::Open({{1280, 720}, false, false, "Patrol map frames"}, why);
    if (!window) {
        state.SkipWithError(why.c_str());
        return;
    }
    bench::BenchWorld bw;
    content::RegisterScenes(*bw.world);
    bw.world->LoadSceneNow("MapDrive_" + std::string(content::maps::MapName(map)));
    uint64_t frames = 0;
    double seconds = 0;
    {
        app::window::WindowLoop loop(*bw.world, *window);
        for (int i = 0; i < kWarmFrames; ++i) bw.clock->Advance(1.0 / 60), loop.Step();
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            bw.clock->Advance(1.0 / 60);
            loop.Step();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++frames;
        }
    }
    state.SetLabel(std::string(content::maps::MapName(map)));
    state.counters["fps"] = seconds > 0 ? static_cast<double>(frames) / seconds : 0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(MapFramesInTheWindow)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
