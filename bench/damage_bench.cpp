// One frame of the chase free roam at its busiest: the player's car driving
// with damage and crash handling, 40 traffic cars, 10 police pursuers, three
// enemy cars with their health bars, and the level's triggers. Logic and one
// physics step per frame, no rendering.

#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "content/Scenes.h"
#include "content/gameplay/DamageEnemyCar.h"
#include "content/gameplay/PoliceChase.h"
#include "engine/core/Transform.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/TimeController.h"
#include "platform/traffic/TrafficSpawner.h"
#include "platform/vehicle/VehicleController.h"

namespace {

constexpr int kTrafficCars = 40;
constexpr int kPursuers = 10;
constexpr int kEnemies = 3;
constexpr double kStep = 0.02;  // one physics step per frame

void Drive(vehicle::VehicleController& car) {
    car.SetInputs(0.5f, 0, 0.3f, 0);
}

void ChaseFrameWithPursuersTrafficAndEnemies(benchmark::State& state) {
    bench::BenchWorld bw;
    engine::World& world = *bw.world;
    content::RegisterScenes(world);
    PrefsManager::SetGameMode("Free");
    PrefsManager::SetFreeRoamVariant("chase");
    PrefsManager::SetProfileFill(1);  // no rate-us panel stopping time
    world.LoadSceneNow("GamePlay_KT");
    if (TimeController::Instance) TimeController::Instance->UpdateTimer(24 * 3600);

    LevelManager_CV& manager = *LevelManager_CV::instace;
    vehicle::VehicleController& car = *manager.SelectedPlayer->GetComponent<vehicle::VehicleController>();
    car.gameObject().SetActive(true);
    car.externalController = true;
    car.engineRunning = true;
    manager.FirstCar = false;
    world.Construct([&] {
        const engine::Vector3 at = car.transform().position();
        const engine::Quaternion heading = car.transform().rotation();
        for (int i = 0; i < kPursuers; ++i) {
            const engine::Vector3 start = at + engine::Vector3{static_cast<float>(i % 5) * 8 - 16, 0, -12.0f * (i / 5)};
            content::gameplay::BuildPoliceChase(world, car, start, heading, true, 1)
                .transform()
                .SetParent(manager.AiFolder.get());
        }
        auto& enemies = world.CreateGameObject("Enemies");
        for (int i = 0; i < kEnemies; ++i) {
            const engine::Vector3 start = at + engine::Vector3{25.0f * static_cast<float>(i) - 25, 0, 40};
            content::gameplay::BuildEnemyCar(world, enemies.transform(), "Enemy" + std::to_string(i), {start, 0}, {})
                .SetActive(true);
        }
    });
    if (auto* traffic = world.FindObjectOfType<traffic::TrafficSpawner>()) traffic->carCount = kTrafficCars;
    for (int i = 0; i < 300; ++i) {
        Drive(car);
        bw.clock->Advance(kStep);
        world.Frame();
    }
    for (auto _ : state) {
        Drive(car);
        bw.clock->Advance(kStep);
        world.Frame();
    }
    const auto* traffic = world.FindObjectOfType<traffic::TrafficSpawner>();
    state.counters["traffic"] = traffic ? static_cast<double>(traffic->liveCount()) : 0;
    state.counters["pursuers"] = static_cast<double>(manager.AiFolder->childCount());
}
BENCHMARK(ChaseFrameWithPursuersTrafficAndEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
