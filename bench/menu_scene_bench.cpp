// Costs of the menu scene's content: reading the car catalogue, building one
// procedural police car, and a frame of the whole menu scene with the garage
// open once its stat bars have grown and the fake loading screen has gone
// (frontend_bench.cpp times building the scene).

#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "content/Scenes.h"
#include "content/garage/PoliceCarData.h"
#include "content/garage/PoliceCarModels.h"
#include "engine/ui/EventSystem.h"

namespace {

void BM_LoadPoliceCars(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(content::garage::LoadPoliceCars());
}
BENCHMARK(BM_LoadPoliceCars);

void BM_BuildPoliceCarModel(benchmark::State& state) {
    bench::BenchWorld bw;
    const content::garage::PoliceCarSpec spec = content::garage::LoadPoliceCars().cars[6];
    for (auto _ : state) {
        engine::GameObject& car = bw.world->CreateGameObject("Car");
        content::garage::BuildPoliceCarModel(*bw.world, spec, car.transform());
        state.PauseTiming();
        bw.world->Destroy(&car);
        bw.Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildPoliceCarModel);

void BM_OpenGarageFrame(benchmark::State& state) {
    bench::BenchWorld bw;
    content::RegisterScenes(*bw.world);
    bw.world->LoadSceneNow("MenuScene_KT");
    bw.Frame();
    engine::EventSystem::Of(*bw.world).Click(*bw.world->FindByPath("Canvas/MainButtons/Garage"));
    for (int i = 0; i < 180; ++i) bw.Frame();
    for (auto _ : state) bw.Frame();
}
BENCHMARK(BM_OpenGarageFrame);

}  // namespace
