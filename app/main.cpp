// patrol: the game. For now it starts, reports its version, and runs an empty
// scene loop headless.

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <thread>

#include "engine/core/World.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Patrol: drive police cars through challenge, free-roam, stunt, drift and chase levels"};
    bool headless = false;
    double seconds = 0;
    app.add_flag("--headless", headless, "Run without a window or sound");
    app.add_option("--run-seconds", seconds, "Stop after this many seconds of game time (0: run until stopped)");
    app.set_version_flag("--version", std::string("patrol ") + PATROL_VERSION);
    CLI11_PARSE(app, argc, argv);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    engine::WorldOptions options;
    options.clock = std::make_unique<engine::RealClock>();
    engine::World world(std::move(options));
    while (!g_stop && !world.quitRequested() && (seconds <= 0 || world.time().unscaledTime < seconds)) {
        world.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    world.Quit();
    return 0;
}
