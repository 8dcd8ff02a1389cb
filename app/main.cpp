// patrol: the game. It opens a window (falling back to headless without a
// display); --headless runs the same loop without window or sound; --driver
// speaks the automation protocol on standard input and output.

#include <chrono>
#include <cstdio>
#include <iostream>

#include "app/DataDirectory.h"
#include "app/autoplay/Autoplay.h"
#include "app/driver/Driver.h"
#include "app/window/FrameBenchmark.h"
#include "app/window/GameWorld.h"
#include "app/window/GlWindow.h"
#include "app/window/HeadlessLoop.h"
#include "app/window/LaunchOptions.h"
#include "app/window/SdlSubsystem.h"
#include "app/window/StopSignal.h"
#include "app/window/WindowLoop.h"
#include "content/Scenes.h"
#include "platform/services/InAppReview.h"

namespace {

using namespace app::window;

// Copies the launch options into the driver's own and runs it until Run returns its exit code.
// Without a data directory on the command line, the default in DriverOptions stays in place.
int RunDriver(const LaunchOptions& o, const StopSignal& stop) {
    app::driver::DriverOptions options;
    if (!o.dataDir.empty()) options.dataDir = o.dataDir;
    options.keepData = o.keepData;
    options.seed = o.seed;
    options.memoryMb = o.memoryMb;
    options.network = o.network;
    // Captured by reference, which is sound because stop belongs to main and outlives the driver.
    // Session::Stopping polls a function of this kind between frames, so a long advance can be cut
    // short.
    options.stopRequested = [&stop] { return stop.requested(); };
    // Scenes must be registered before a boot command arrives, as boot fails when the world has no
    // scene names.
    app::driver::Driver driver(
        options, [](app::driver::Session& s, app::driver::CommandTable&) { content::RegisterScenes(s.world()); });
    return driver.Run(std::cin, std::cout);
}

// The result can be null, so the caller must check it before use.
std::unique_ptr<engine::World> MakeWorld(const LaunchOptions& o) {
    return MakeGameWorld(
        {o.dataDir.empty() ? app::DefaultDataDirectory() : std::filesystem::path(o.dataDir), o.seed, o.scene, {}});
}

// Tries for a window first and otherwise runs headless; failures to start return 2. The window is
// declared before the world and the loop after both, so destruction runs in reverse and the loop
// goes before the two things it refers to.
int RunGame(const LaunchOptions& o, const StopSignal& stop) {
    std::string why;
    std::unique_ptr<GlWindow> window;
    // DisplayAvailable is asked first, and Open is skipped when it says no. Both take why, which
    // supplies the reason printed below.
    if (o.mode == RunMode::Window && DisplayAvailable(why))
        window = GlWindow::Open({o.size, o.fullscreen, true, "Patrol"}, why);
    if (o.mode == RunMode::Window && !window) {
        // A headless run draws nothing to capture, so a requested screenshot ends the program here
        // instead of falling back.
        if (!o.screenshot.empty()) {
            std::fprintf(stderr, "patrol: --screenshot needs a window, and there is none: %s\n", why.c_str());
            return 2;
        }
        std::fprintf(stderr, "patrol: %s; running headless\n", why.c_str());
    }
    std::unique_ptr<engine::World> world = MakeWorld(o);
    if (!world) return 2;
    // Reached both for --headless and after the fallback above, so everything below can rely on a
    // window.
    if (!window) return RunHeadless(*world, stop, o.runSeconds);
    // The window draws the UI, so the review flow shows its thank-you dialog.
    services::InAppReview::Of(*world).SetPresentsDialog(true);
    // Declared outside the try block so that the loop survives it. Only construction is covered:
    // an exception from Run is not caught here.
    std::unique_ptr<WindowLoop> loop;
    try {
        loop = std::make_unique<WindowLoop>(*world, *window);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "patrol: the window cannot draw the game: %s\n", e.what());
        return 2;
    }
    WindowRunOptions run;
    run.runSeconds = o.runSeconds;
    if (!o.screenshot.empty()) run.screenshot = ScreenshotRequest{o.screenshot, o.screenshotAfter};
    return loop->Run(stop, run);
}

// Returns 0 when the report has no failure, 1 when it has one, and 2 when the level choice cannot
// be parsed, which is found out before anything is played.
int RunAutoplay(const LaunchOptions& o) {
    autoplay::AutoplayOptions options;
    options.runs = o.autoplayRuns;
    options.seed = o.seed;
    options.soakLevels = o.soakLevels;
    options.window = o.autoplayWindow;
    if (!o.autoplayLevels.empty()) {
        std::string error;
        options.levels = autoplay::ParseLevelChoices(o.autoplayLevels, error);
        if (!error.empty()) {
            std::fprintf(stderr, "patrol: %s\n", error.c_str());
            return 2;
        }
    }
    const autoplay::AutoplayReport report = autoplay::RunAutoplay(options);
    autoplay::PrintReport(report, std::cout);
    return report.failure.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before any other work so that the frame benchmark, its only user, can count from
    // program start.
    const auto start = std::chrono::steady_clock::now();
    const SdlShutdown sdl;  // last out, after every window and device
    const ParsedLaunch parsed = ParseLaunchOptions(argc, argv);
    // This tests whether an exit code is present, not its value, so a code of 0 ends the program
    // here too.
    if (parsed.exitCode) return *parsed.exitCode;
    const LaunchOptions& o = parsed.options;
    const StopSignal stop;
    switch (o.mode) {
        case RunMode::Driver:
            return RunDriver(o, stop);
        case RunMode::BenchFrames:
            return RunFrameBenchmark(o.benchFrames, start, stop);
        case RunMode::Autoplay:
            return RunAutoplay(o);
        case RunMode::Window:
        // Both modes share RunGame, which reads o.mode again to decide whether to try for a
        // window.
        case RunMode::Headless:
            return RunGame(o, stop);
    }
    return 0;
}
