// The drift scorer and its display for one physics step: the controller's
// signal, the gauge and scoring step, the display's texts and coin count-up.
// A cycle of 3 s sliding and 2 s coasting covers filling, scoring up the
// multipliers, draining, banking to the coin store and counting up.

#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/AutoDesactive.h"
#include "game/gameplay/DriftCanvasManager.h"
#include "game/gameplay/DriftPhysics.h"

namespace {

constexpr int kSlideSteps = 180, kCycleSteps = 300;  // at 60 steps a second

struct DriftScene {
    DriftScene() {
        engine::World& world = *bw.world;
        PrefsManager::SetCoinsValue(1000);
        world.Construct([&] {
            engine::GameObject& canvas = world.CreateGameObject("DriftCanvas");
            display = canvas.AddComponent<DriftCanvasManager>();
            canvas.AddComponent<engine::AudioSource>();
            engine::GameObject& wheel = world.CreateGameObject("Wheel", &canvas.transform());
            display->canvasWheelAll = &wheel;
            display->imgWheel = world.CreateGameObject("Gauge", &wheel.transform()).AddComponent<engine::Image>();
            display->textPoint = world.CreateGameObject("Points", &wheel.transform()).AddComponent<engine::Text>();
            display->textFactor = world.CreateGameObject("Factor", &wheel.transform()).AddComponent<engine::Text>();
            display->audio4x = display->textFactor->gameObject().AddComponent<engine::AudioSource>();
            display->Effect = &world.CreateGameObject("Effect", &canvas.transform());
            engine::Text* end = world.CreateGameObject("End", &canvas.transform()).AddComponent<engine::Text>();
            end->gameObject().AddComponent<engine::Animator>()->AddState("PointGood");
            end->gameObject().GetComponent<engine::Animator>()->AddState("PointBad");
            end->gameObject().AddComponent<AutoDesactive>()->effect = display->Effect;
            display->textPointEnd = end;
            display->totalCoins = world.CreateGameObject("Total", &canvas.transform()).AddComponent<engine::Text>();
            display->audioCoin = display->totalCoins->gameObject().AddComponent<engine::AudioSource>();
            engine::GameObject& car = world.CreateGameObject("Car");
            car.AddComponent<engine::Rigidbody>();
            scorer = car.AddComponent<DriftPhysics>();
            scorer->driftCanvasManager = display;
        });
        scorer->Awakewhenicall();
        bw.Frame();  // the frame time the per-frame steps read
    }
    // What one physics step of a drifting car costs the scorer and display.
    void Step(bool sliding) {
        scorer->FixedUpdate();
        scorer->UpdateDriftStatus(sliding);
        scorer->Update();
        display->Update();
    }
    bench::BenchWorld bw;
    DriftPhysics* scorer = nullptr;
    DriftCanvasManager* display = nullptr;
};

void DriftScorerAndDisplayPerPhysicsStep(benchmark::State& state) {
    DriftScene scene;
    int step = 0;
    for (auto _ : state) {
        scene.Step(step < kSlideSteps);
        step = (step + 1) % kCycleSteps;
    }
    state.counters["banked_points"] = static_cast<double>(scene.scorer->driftPointTotal);
}
BENCHMARK(DriftScorerAndDisplayPerPhysicsStep)->Unit(benchmark::kNanosecond);

// Driving straight: no drift in progress, nothing to count up.
void DriftScorerIdlePerPhysicsStep(benchmark::State& state) {
    DriftScene scene;
    for (auto _ : state) scene.Step(false);
}
BENCHMARK(DriftScorerIdlePerPhysicsStep)->Unit(benchmark::kNanosecond);

}  // namespace
