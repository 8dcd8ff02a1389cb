// Cost of the traffic of the sandbox city with 40 cars on its lanes: the
// traffic AI's decisions alone (look-ahead rays, junction turns, corner
// speeds), the spawner's pass, and a whole physics step of the city.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/sandbox/SandboxCity.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "platform/traffic/TrafficAI.h"
#include "platform/traffic/TrafficCar.h"
#include "platform/traffic/TrafficSpawner.h"
#include "platform/vehicle/VehicleController.h"

namespace {

struct BusyTraffic {
    static constexpr int kCars = 40;

    BusyTraffic() {
        auto clock = std::make_unique<engine::VirtualClock>();
        clockPtr = clock.get();
        engine::WorldOptions options;
        options.clock = std::move(clock);
        world = std::make_unique<engine::World>(std::move(options));
        world->log().SetEcho(nullptr);
        city = content::AddSandboxCity(*world);
        city.traffic->carCount = kCars;
        city.traffic->spawnsPerPass = kCars;
        city.traffic->spawnMinDistance = 0;
        city.traffic->spawnMaxDistance = 400;
        city.traffic->despawnDistance = 500;
        city.traffic->minimumSpacing = 8;
        for (int i = 0; i < 60 * 20; ++i) Frame(1.0 / 60);
        for (const auto& car : city.traffic->cars())
            if (car && car->gameObject().activeSelf()) ais.push_back(car->GetComponent<traffic::TrafficAI>());
    }
    void Frame(double seconds) {
        clockPtr->Advance(seconds);
        world->Frame();
    }
    int Moving() const {
        int moving = 0;
        for (const auto* ai : ais)
            if (std::abs(ai->gameObject().GetComponent<vehicle::VehicleController>()->speed()) > 5) ++moving;
        return moving;
    }
    bool Ready(benchmark::State& state) const {
        if (static_cast<int>(ais.size()) != kCars) {
            state.SkipWithError(("only " + std::to_string(ais.size()) + " cars on the road").c_str());
            return false;
        }
        return true;
    }

    engine::VirtualClock* clockPtr = nullptr;
    std::unique_ptr<engine::World> world;
    content::SandboxCity city;
    std::vector<traffic::TrafficAI*> ais;
};

// Every car's driving decision for one physics step, without the step.
void BM_TrafficAIDecisions40(benchmark::State& state) {
    BusyTraffic busy;
    if (!busy.Ready(state)) return;
    for (auto _ : state)
        for (traffic::TrafficAI* ai : busy.ais) ai->FixedUpdate();
    state.counters["cars"] = static_cast<double>(busy.ais.size());
    state.counters["moving"] = busy.Moving();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(busy.ais.size()));
}
BENCHMARK(BM_TrafficAIDecisions40)->Unit(benchmark::kMicrosecond);

// One spawner pass: every car checked for range, stuck or fallen.
void BM_TrafficSpawnerPass40(benchmark::State& state) {
    BusyTraffic busy;
    if (!busy.Ready(state)) return;
    for (auto _ : state) busy.city.traffic->Refresh();
    state.counters["cars"] = static_cast<double>(busy.ais.size());
}
BENCHMARK(BM_TrafficSpawnerPass40)->Unit(benchmark::kMicrosecond);

// A frame of exactly one fixed step of the city with 40 traffic cars: their
// AI, their wheels and the Bullet step.
void BM_TrafficCityStep40(benchmark::State& state) {
    BusyTraffic busy;
    if (!busy.Ready(state)) return;
    for (auto _ : state) busy.Frame(0.02);
    state.counters["cars"] = static_cast<double>(busy.ais.size());
    state.counters["moving"] = busy.Moving();
}
BENCHMARK(BM_TrafficCityStep40)->Unit(benchmark::kMillisecond);

}  // namespace
