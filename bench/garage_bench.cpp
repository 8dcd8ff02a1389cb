// Costs of the garage: showing the next car (price, locks, seven cars, four
// stat bars restarted) and a frame of the open garage with its bars growing
// and the camera gliding.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "game/frontend/filled.h"

namespace {

constexpr int kCars = 7;
constexpr int kStats = 4;

// Builds the smallest object tree that PlayerSelection_KT is given here and returns the component
// by reference. The world owns the objects, so the reference must not be used after the BenchWorld
// that holds them is gone.
PlayerSelection_KT& BuildGarage(engine::World& world) {
    PlayerSelection_KT* garage = nullptr;
    world.Construct([&] {
        engine::GameObject& root = world.CreateGameObject("Garage");
        garage = root.AddComponent<PlayerSelection_KT>();
        // Every call creates a new object directly under the root, so the seven cars share one
        // name and are told apart only by their position in selectedDogArray.
        auto child = [&](const char* name) { return &world.CreateGameObject(name, &root.transform()); };
        for (int i = 0; i < kCars; ++i) {
            garage->selectedDogArray.emplace_back(child("Car"));
            garage->Prices.push_back(i * 1000);
            // Car 3, for example, costs 3000 and gets the values 30, 23, 87 and 50. The first
            // three differ from car to car while the fourth stays at 50. The arrays for cars,
            // prices and values must stay equally long, as one index serves them all.
            garage->SpecificationValue.push_back({{10 * i, 20 + i, 90 - i, 50}});
        }
        for (int i = 0; i < kStats; ++i) {
            engine::GameObject* bar = child("Stat");
            // The Image sits on a child of the bar, while the filled component added below goes on
            // the bar itself.
            world.CreateGameObject("Fill", &bar->transform()).AddComponent<engine::Image>();
            garage->sp_bar.emplace_back(bar->AddComponent<filled>());
        }
        garage->nextBtn = child("Next")->AddComponent<engine::Button>();
        garage->backBtn = child("Back")->AddComponent<engine::Button>();
        garage->Play = child("Play")->AddComponent<engine::Button>();
        garage->PriceText =
            world.CreateGameObject("Price", &child("PriceTag")->transform()).AddComponent<engine::Text>();
        garage->lockSprite = child("Lock");
        garage->unlockPlayerButton = child("Buy");
        garage->TestDriveButton = child("TestDrive");
        garage->coinText = child("Coins")->AddComponent<engine::Text>();
        garage->mainCamera = child("Camera");
        garage->cameraDefaultPosition = &child("CameraDefault")->transform();
        garage->defaultPosition = true;
    });
    return *garage;
}

void GarageShowNextCar(benchmark::State& state) {
    bench::BenchWorld bw;
    PlayerSelection_KT& garage = BuildGarage(*bw.world);
    bw.Frame();
    int car = 0;
    for (auto _ : state) {
        // Starts at car 1 and wraps from 6 back to 0, so no call shows the same car as the one
        // before.
        car = (car + 1) % kCars;
        garage.ShowPlayerNow(car);
    }
}
BENCHMARK(GarageShowNextCar)->Unit(benchmark::kMicrosecond);

void GarageFrameWhileBarsGrow(benchmark::State& state) {
    bench::BenchWorld bw;
    PlayerSelection_KT& garage = BuildGarage(*bw.world);
    bw.Frame();
    garage.ShowPlayerNow(1);
    for (auto _ : state) {
        bw.Frame();
        // Keep the bars growing for every measured frame.
        state.PauseTiming();
        // Put back to zero after each frame, outside the timed part, as a bar that had finished
        // growing would make later frames cheaper.
        for (const auto& bar : garage.sp_bar) bar->stratpoint = 0;
        state.ResumeTiming();
    }
}
BENCHMARK(GarageFrameWhileBarsGrow)->Unit(benchmark::kMicrosecond);

}  // namespace
