// Costs of the maps: building each one into a fresh world (with its object,
// renderer and collider counts as counters), and a frame of game logic and
// physics on it with one car driving flat out.

#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "content/maps/GameMaps.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"

namespace {

using content::maps::MapId;

// The benchmarks register arguments 0 to 4, used directly as indices into kAllMaps with no range
// check, so the table needs at least five entries.
MapId MapOf(const benchmark::State& state) {
    return content::maps::kAllMaps[static_cast<size_t>(state.range(0))];
}

void BM_BuildMap(benchmark::State& state) {
    const MapId id = MapOf(state);
    size_t objects = 0, renderers = 0, colliders = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration gets its own world, since building twice into one would add to the
        // objects already there. Creating and destroying it happen with the timer paused, which
        // leaves only BuildMap measured.
        auto bw = std::make_unique<bench::BenchWorld>();
        state.ResumeTiming();
        content::maps::BuildMap(*bw->world, id);
        state.PauseTiming();
        // Counted before the reset below destroys the world. Each iteration overwrites the
        // numbers, so the counters report the last build, not a sum.
        objects = bw->world->ObjectCount();
        renderers = bw->world->CountComponents(engine::TypeOf<engine::Renderer>());
        colliders = bw->world->CountComponents(engine::TypeOf<engine::Collider>());
        bw.reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::string(content::maps::MapName(id)));
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["renderers"] = static_cast<double>(renderers);
    state.counters["colliders"] = static_cast<double>(colliders);
}
BENCHMARK(BM_BuildMap)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_MapFrameWithCar(benchmark::State& state) {
    const MapId id = MapOf(state);
    bench::BenchWorld bw;
    content::maps::BuildMap(*bw.world, id);
    // The stunt map needs its own start, 12 m higher than on the other maps and turned by 90
    // degrees.
    const engine::Vector3 start =
        id == MapId::Stunt ? engine::Vector3{-120, 12.6f, -90} : engine::Vector3{-37, 0.6f, -60};
    auto car = vehicle::BuildCar(*bw.world, "Car", start,
                                 engine::math::Euler(engine::Vector3{0, id == MapId::Stunt ? 90.0f : 0, 0}), {},
                                 [](vehicle::BuiltCar& c) {
                                     c.controller->externalController = true;
                                     c.controller->engineRunning = true;
                                 });
    // Half a minute is not needed: these 30 untimed frames run before any input is given, keeping
    // the first frames after the build out of the result.
    for (int i = 0; i < 30; ++i) bw.Frame();
    for (auto _ : state) {
        // Full first input, set again before every frame. The car keeps its position and speed
        // between iterations, so the measured frames form one continuous drive.
        car.controller->SetInputs(1, 0, 0, 0);
        bw.Frame();
    }
    state.SetLabel(std::string(content::maps::MapName(id)));
}
BENCHMARK(BM_MapFrameWithCar)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
