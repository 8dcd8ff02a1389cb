// Start to an interactive menu, less the designed waits (the splash's 0.4 s
// and the loading bar's 0.5 s).
//
// ProcessStartToMenu: the game's own process under the driver, whose clock is
// virtual, so the waits cost nothing: from the spawn (loading, linking,
// opening the store, the splash, the menu's build) until the menu has had its
// first frame. Every run is a fresh process, as every start of the game is.
//
// StartToMenuHeadless and StartToMenuWindow: in this process, the game's
// world as `patrol` makes it (the store in a fresh folder, the simulated ads
// and analytics, every scene) on the real clock, frames run back to back
// until the menu's first frame, less the 0.9 s; the window's figure includes
// opening it and setting up GL and the UI (run under Xvfb). What a process
// does once (a first synthesis, parsing the embedded data) only the first
// iteration pays.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string_view>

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

// The driver's commands: boot, then a frame at a time until the menu runs.
constexpr std::string_view kToTheMenu = R"({"op":"boot"}
)";
constexpr std::string_view kOneFrame = R"({"op":"frames","count":1}
{"op":"static","class":"MainMenu_KT","field":"instance"}
)";

extern "C" char** environ;

void BM_ProcessStartToMenu(benchmark::State& state) {
    for (auto _ : state) {
        int toGame[2], fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, toGame[0], 0);
        posix_spawn_file_actions_adddup2(&files, fromGame[1], 1);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&files, toGame[1]);
        posix_spawn_file_actions_addclose(&files, fromGame[0]);
        char program[] = PATROL_EXECUTABLE;
        char flag[] = "--driver";
        char* argv[] = {program, flag, nullptr};
        const Clock::time_point start = Clock::now();
        pid_t child = 0;
        const int spawned = posix_spawn(&child, program, &files, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&files);
        close(toGame[0]);
        close(fromGame[1]);
        if (spawned != 0) {
            state.SkipWithError("the game does not start");
            return;
        }
        FILE* in = fdopen(toGame[1], "w");
        FILE* out = fdopen(fromGame[0], "r");
        char line[4096];
        std::fwrite(kToTheMenu.data(), 1, kToTheMenu.size(), in);
        std::fflush(in);
        bool menu = std::fgets(line, sizeof line, out) != nullptr;
        // A frame, then the menu's instance: null until its first frame.
        for (int frame = 0; menu && frame < 600; ++frame) {
            std::fwrite(kOneFrame.data(), 1, kOneFrame.size(), in);
            std::fflush(in);
            if (!std::fgets(line, sizeof line, out) || !std::fgets(line, sizeof line, out)) break;
            if (std::string_view(line).find("\"object\"") != std::string_view::npos) break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        std::fclose(in);  // end of input ends the run
        std::fclose(out);
        int status = 0;
        waitpid(child, &status, 0);
    }
}
BENCHMARK(BM_ProcessStartToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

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
