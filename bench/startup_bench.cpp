// Start to an interactive menu, less the designed waits (the splash's 0.4 s
// and the loading bar's 0.5 s): the game's world as `patrol` makes it (the
// store in a fresh folder, the simulated ads and analytics, every scene) on
// the real clock, frames run back to back until the menu has had its first
// frame. Headless, and in a window when there is a display (Xvfb will do);
// the window's figure includes opening it and setting up GL and the UI.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "app/window/GameWorld.h"
#include "app/window/GlWindow.h"
#include "app/window/SdlSubsystem.h"
#include "app/window/WindowLoop.h"
#include "game/frontend/MainMenu_KT.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kDesignedWaits = 0.4 + 0.5;

class FreshFolder {
public:
    FreshFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "patrol-startup-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~FreshFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

bool MenuInteractive(engine::World& world) {
    return world.activeScene().name == "MenuScene_KT" && MainMenu_KT::instance;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_StartToMenuHeadless(benchmark::State& state) {
    for (auto _ : state) {
        FreshFolder folder;
        const Clock::time_point start = Clock::now();
        std::unique_ptr<engine::World> world = app::window::MakeGameWorld({folder.path(), 1, {}, {}});
        world->log().SetEcho(nullptr);
        while (!MenuInteractive(*world) && SecondsSince(start) < 10) world->Frame();
        state.SetIterationTime(SecondsSince(start) - kDesignedWaits);
        world->Quit();
    }
}
BENCHMARK(BM_StartToMenuHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartToMenuWindow(benchmark::State& state) {
    std::string why;
    const app::window::SdlShutdown sdl;
    if (!app::window::DisplayAvailable(why)) {
        state.SkipWithError(("no display: " + why).c_str());
        return;
    }
    for (auto _ : state) {
        FreshFolder folder;
        const Clock::time_point start = Clock::now();
        std::unique_ptr<app::window::GlWindow> window =
            app::window::GlWindow::Open({{1280, 720}, false, false, "Patrol start-up"}, why);
        if (!window) {
            state.SkipWithError(why.c_str());
            return;
        }
        std::unique_ptr<engine::World> world = app::window::MakeGameWorld({folder.path(), 1, {}, {}});
        world->log().SetEcho(nullptr);
        {
            app::window::WindowLoop loop(*world, *window);
            while (!MenuInteractive(*world) && SecondsSince(start) < 10) loop.Step();
            state.SetIterationTime(SecondsSince(start) - kDesignedWaits);
        }
        world->Quit();
    }
}
BENCHMARK(BM_StartToMenuWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
