// Cost of one physics step of the sandbox city in full traffic: the player's
// car, 40 traffic cars and 10 AI pursuers, all on raycast wheels.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/sandbox/SandboxCity.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "platform/traffic/TrafficSpawner.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointContainer.h"

namespace {

struct BusyCity {
    static constexpr int kTraffic = 40;
    static constexpr int kPursuers = 10;

    BusyCity() {
        auto clock = std::make_unique<engine::VirtualClock>();
        clockPtr = clock.get();
        engine::WorldOptions options;
        options.clock = std::move(clock);
        world = std::make_unique<engine::World>(std::move(options));
        city = content::AddSandboxCity(*world);
        city.traffic->carCount = kTraffic;
        city.traffic->spawnsPerPass = kTraffic;
        city.traffic->spawnMaxDistance = 200;
        city.traffic->despawnDistance = 400;
        city.traffic->minimumSpacing = 8;
        for (int i = 0; i < kPursuers; ++i) {
            const float z = -300 + static_cast<float>(i) * 9;
            vehicle::BuildCar(*world, "Pursuer" + std::to_string(i), engine::Vector3{-77, 0.6f, z},
                              engine::Quaternion{1, 0, 0, 0}, {}, [&](vehicle::BuiltCar& car) {
                                  car.root->SetTag("PoliceCar");
                                  auto* ai = car.root->AddComponent<vehicle::AiCarController>();
                                  ai->waypointsContainer = engine::Ref<vehicle::WaypointContainer>(city.ringRoute);
                              });
        }
        city.playerCar->externalController = true;
        // Let traffic spawn and everything get going.
        for (int i = 0; i < 60 * 5; ++i) {
            city.playerCar->SetInputs(0.6f, 0, 0.1f, 0);
            Frame(1.0 / 60);
        }
    }
    void Frame(double seconds) {
        clockPtr->Advance(seconds);
        world->Frame();
    }

    engine::VirtualClock* clockPtr = nullptr;
    std::unique_ptr<engine::World> world;
    content::SandboxCity city;
};

// One frame of exactly one fixed step (0.02 s): the cars' FixedUpdates, the
// Bullet step and the contact callbacks, plus the little else a frame does.
void BM_SandboxCityPhysicsStep(benchmark::State& state) {
    BusyCity busy;
    if (busy.city.traffic->liveCount() != BusyCity::kTraffic) {
        state.SkipWithError("traffic did not fill up");
        return;
    }
    // A city where cars fell through the ground or stand still measures nothing.
    int fallen = 0, moving = 0;
    for (auto* car : busy.world->FindObjectsOfType<vehicle::VehicleController>()) {
        if (car->transform().position().y < -2) ++fallen;
        if (std::abs(car->speed()) > 5) ++moving;
    }
    if (fallen > 0 || moving < BusyCity::kTraffic / 2) {
        state.SkipWithError(
            ("city not driving: " + std::to_string(fallen) + " fallen, " + std::to_string(moving) + " moving").c_str());
        return;
    }
    for (auto _ : state) {
        busy.city.playerCar->SetInputs(0.6f, 0, 0.1f, 0);
        busy.Frame(0.02);
    }
    state.counters["cars"] = 1 + BusyCity::kTraffic + BusyCity::kPursuers;
    state.counters["moving"] = moving;
}
BENCHMARK(BM_SandboxCityPhysicsStep)->Unit(benchmark::kMillisecond);

}  // namespace
