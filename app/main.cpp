// patrol: the game. Headless it runs the scene loop on the real clock; with
// --driver it speaks the automation protocol on standard input and output.

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/DataDirectory.h"
#include "app/driver/Driver.h"
#include "content/Scenes.h"
#include "engine/core/World.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int RunHeadless(const std::filesystem::path& dataDir, uint32_t seed, const std::string& scene, double seconds) {
    engine::WorldOptions options;
    options.clock = std::make_unique<engine::RealClock>();
    options.prefs = engine::PrefsStore::Open(dataDir / "prefs.sqlite");
    options.seed = seed;
    engine::World world(std::move(options));
    content::RegisterScenes(world);
    if (!scene.empty()) {
        if (!world.LoadSceneNow(scene)) return 2;
    } else if (!world.SceneNames().empty()) {
        world.LoadSceneNow(world.SceneNames().front());
    }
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

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Patrol: drive police cars through challenge, free-roam, snow, desert, stunt, drift and chase levels"};
    bool headless = false;
    bool driver = false;
    bool keepData = false;
    double seconds = 0;
    uint32_t seed = 1;
    int memoryMb = 4096;
    std::string network = "lan";
    std::string scene;
    std::string dataDir;
    cli.add_flag("--headless", headless, "Run without a window or sound");
    cli.add_flag("--driver", driver, "Run headless under the automation protocol on standard input/output");
    cli.add_option("--data-dir", dataDir, "Folder of the progress store and other files (default: " +
                                              app::DefaultDataDirectory().string() + "; the driver: a fresh temporary one)");
    cli.add_flag("--keep-data", keepData, "Driver: keep the temporary data folder at exit");
    cli.add_option("--seed", seed, "Seed of the game's random numbers");
    cli.add_option("--scene", scene, "Start in this scene");
    cli.add_option("--memory-mb", memoryMb, "Driver: device memory reported to the game")->check(CLI::PositiveNumber);
    cli.add_option("--network", network, "Driver: internet reachability")->check(CLI::IsMember({"none", "carrier", "lan"}));
    cli.add_option("--run-seconds", seconds, "Stop after this many seconds (0: run until stopped)");
    cli.set_version_flag("--version", std::string("patrol ") + PATROL_VERSION);
    CLI11_PARSE(cli, argc, argv);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (driver) {
        app::driver::DriverOptions options;
        if (!dataDir.empty()) options.dataDir = dataDir;
        options.keepData = keepData;
        options.seed = seed;
        options.memoryMb = memoryMb;
        options.network = network;
        app::driver::Driver d(options, [](app::driver::Session& s, app::driver::CommandTable&) {
            content::RegisterScenes(s.world());
        });
        return d.Run(std::cin, std::cout);
    }
    (void)headless;  // the window arrives later; every run is headless for now
    return RunHeadless(dataDir.empty() ? app::DefaultDataDirectory() : std::filesystem::path(dataDir), seed, scene,
                       seconds);
}
