// One frame of the chase free roam at its busiest: the player in the car,
// driving with damage and crash handling, 40 traffic cars, 10 police pursuers, three
// enemy cars with their health bars, and the level's triggers. Logic and one
// physics step per frame, no rendering.

#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "content/Scenes.h"
#include "content/gameplay/DamageEnemyCar.h"
#include "content/gameplay/PoliceChase.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/TimeController.h"
#include "platform/traffic/TrafficSpawner.h"
#include "platform/vehicle/VehicleController.h"

namespace {

constexpr int kTrafficCars = 40;
constexpr int kPursuers = 10;
constexpr int kEnemies = 3;
constexpr double kStep = 0.02;  // one physics step per frame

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
    // The level starts on foot: once the cars have settled and been parked,
    // the player gets into the chosen one.
    for (int i = 0; i < 100; ++i) {
        bw.clock->Advance(kStep);
        world.Frame();
    }
    GameManager::Instance->CurrentCar = manager.SelectedPlayer;
    GameManager::Instance->GetInVehicle();
    vehicle::VehicleController& car = *manager.SelectedPlayer->GetComponent<vehicle::VehicleController>();
    manager.FirstCar = false;
    world.Construct([&] {
        const engine::Vector3 at = car.transform().position();
        const engine::Quaternion heading = car.transform().rotation();
        const engine::Vector3 ahead = car.transform().forward();
        const engine::Vector3 side = car.transform().right();
        // Two rows of pursuers behind the car, the enemies spread out ahead.
        for (int i = 0; i < kPursuers; ++i) {
            const engine::Vector3 start = at - ahead * (20.0f + 10.0f * static_cast<float>(i / 5)) +
                                          side * (6.0f * static_cast<float>(i % 5) - 12);
            content::gameplay::BuildPoliceChase(world, car, start, heading, true, 1)
                .transform()
                .SetParent(manager.AiFolder.get());
        }
        auto& enemies = world.CreateGameObject("Enemies");
        for (int i = 0; i < kEnemies; ++i) {
            const engine::Vector3 start = at + ahead * 45.0f + side * (12.0f * static_cast<float>(i) - 12);
            content::gameplay::BuildEnemyCar(world, enemies.transform(), "Enemy" + std::to_string(i), {start, 0}, {})
                .SetActive(true);
        }
    });
    if (auto* traffic = world.FindObjectOfType<traffic::TrafficSpawner>()) traffic->carCount = kTrafficCars;
    // Driving a wide circle at part throttle, the traffic spawned around it.
    auto& input = engine::InputSystem::Of(world);
    input.SetAxis("Vertical", 0.5f);
    input.SetAxis("Horizontal", 0.3f);
    for (int i = 0; i < 300; ++i) {
        bw.clock->Advance(kStep);
        world.Frame();
    }
    for (auto _ : state) {
        bw.clock->Advance(kStep);
        world.Frame();
    }
    state.counters["driving"] = GameManager::Instance->TpsStatus == PlayerStatus::CarDriving;
    state.counters["kmh"] = car.speed();
    const auto* traffic = world.FindObjectOfType<traffic::TrafficSpawner>();
    state.counters["traffic"] = traffic ? static_cast<double>(traffic->liveCount()) : 0;
    state.counters["pursuers"] = static_cast<double>(manager.AiFolder->childCount());
}
BENCHMARK(ChaseFrameWithPursuersTrafficAndEnemies)->Unit(benchmark::kMicrosecond);

}  // namespace
