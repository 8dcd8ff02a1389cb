// patrol: the game. For now it starts, reports its version, opens the progress
// store in the data directory and runs an empty scene loop headless.

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <thread>

#include "app/DataDirectory.h"
#include "engine/core/World.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Patrol: drive police cars through challenge, free-roam, snow, desert, stunt, drift and chase levels"};
    bool headless = false;
    double seconds = 0;
    std::string dataDir = app::DefaultDataDirectory().string();
    cli.add_flag("--headless", headless, "Run without a window or sound");
    cli.add_option("--data-dir", dataDir, "Folder of the progress store and other files")->capture_default_str();
    cli.add_option("--run-seconds", seconds, "Stop after this many seconds (0: run until stopped)");
    cli.set_version_flag("--version", std::string("patrol ") + PATROL_VERSION);
    CLI11_PARSE(cli, argc, argv);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    engine::WorldOptions options;
    options.clock = std::make_unique<engine::RealClock>();
    options.prefs = engine::PrefsStore::Open(std::filesystem::path(dataDir) / "prefs.sqlite");
    engine::World world(std::move(options));
    const auto frame = std::chrono::microseconds(16667);
    auto next = std::chrono::steady_clock::now();
    while (!g_stop && !world.quitRequested() && (seconds <= 0 || world.time().realtimeSinceStartup < seconds)) {
        world.Frame();
        next += frame;
        std::this_thread::sleep_until(next);
    }
    world.Quit();  // commits the store
    return 0;
}
