/*
 * Declares the command line with CLI11, parses it into LaunchOptions and picks one run mode from
 * the flags. Most values are written straight into the result through bound references; the mode
 * flags and the window size go through locals and are converted after parsing. Ranges and
 * forbidden combinations are declared as rules on the options, so the code after the parse can
 * rely on them.
 */
#include "app/window/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "app/DataDirectory.h"

namespace app::window {

ParsedLaunch ParseLaunchOptions(int argc, const char* const* argv) {
    CLI::App cli{"Patrol: drive police cars through challenge, free-roam, snow, desert, stunt, drift and chase levels"};
    ParsedLaunch parsed;
    LaunchOptions& o = parsed.options;
    bool headless = false;
    bool driver = false;
    bool autoplay = false;
    std::string size;
    auto* headlessFlag = cli.add_flag("--headless", headless, "Run without a window or sound");
    auto* driverFlag =
        cli.add_flag("--driver", driver, "Run headless under the automation protocol on standard input/output");
    auto* autoplayFlag = cli.add_flag("--autoplay", autoplay, "A pilot plays the levels headless from a fresh store");
    auto* levels = cli.add_option("--levels", o.autoplayLevels,
                                  "Autoplay: MODE:FROM-TO, MODE:LEVEL or MODE, comma-separated (default: every level)");
    auto* runs = cli.add_option("--runs", o.autoplayRuns, "Autoplay: play each level this many times")
                     ->check(CLI::Range(1, 1000));
    auto* soak = cli.add_option("--soak", o.soakLevels,
                                "Autoplay: N levels in a row with random adverts, pauses and result buttons")
                     ->check(CLI::Range(1, 100000));
    cli.add_option("--data-dir", o.dataDir,
                   "Folder of the progress store and other files (default: " + app::DefaultDataDirectory().string() +
                       "; the driver: a fresh temporary one)");
    cli.add_flag("--keep-data", o.keepData, "Driver: keep the temporary data folder at exit");
    cli.add_option("--seed", o.seed, "Seed of the game's random numbers");
    cli.add_option("--scene", o.scene, "Start in this scene");
    cli.add_option("--memory-mb", o.memoryMb, "Driver: device memory reported to the game")->check(CLI::PositiveNumber);
    cli.add_option("--network", o.network, "Driver: internet reachability")
        ->check(CLI::IsMember({"none", "carrier", "lan"}));
    cli.add_option("--run-seconds", o.runSeconds, "Stop after this many seconds (0: run until stopped)")
        ->check(CLI::NonNegativeNumber);
    auto* fullscreen = cli.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    auto* sizeOption = cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT (default 1280x720)")
                           ->check([](const std::string& text) {
                               std::string error;
                               return ParseWindowSize(text, error) ? std::string() : error;
                           });
    auto* screenshot = cli.add_option("--screenshot", o.screenshot, "Write a PNG of the window to FILE, then exit");
    auto* after = cli.add_option("--after", o.screenshotAfter, "Seconds of game time before the screenshot")
                      ->check(CLI::Range(0.0, 3600.0));
    auto* bench =
        cli.add_option("--bench-frames", o.benchFrames, "Render N frames of a generated scene and print frame figures")
            ->check(CLI::Range(1, 1'000'000))
            ->group("Advanced");
    // needs works one way: --after requires --screenshot, but a screenshot may be taken without
    // --after.
    after->needs(screenshot);
    // Options that need a window clash with the modes that run without one, and are refused
    // instead of being silently ignored.
    for (CLI::Option* windowOnly : {fullscreen, sizeOption, screenshot, bench}) {
        windowOnly->excludes(headlessFlag);
        windowOnly->excludes(driverFlag);
    }
    bench->excludes(screenshot);
    headlessFlag->excludes(driverFlag);
    auto* watch = cli.add_flag("--window", o.autoplayWindow, "Autoplay: draw the pilot's play in a window to watch");
    // These mean something to the pilot alone, so giving one without --autoplay is an error.
    for (CLI::Option* pilotOnly : {levels, runs, soak, watch}) pilotOnly->needs(autoplayFlag);
    autoplayFlag->excludes(driverFlag);
    for (CLI::Option* windowOnly : {fullscreen, sizeOption, screenshot, bench}) windowOnly->excludes(autoplayFlag);
    cli.set_version_flag("--version", std::string("patrol ") + PATROL_VERSION);
    // Everything must be declared by now, and the bound locals must outlive the parse, which
    // writes into them.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive here too, since CLI11 throws for them as well. exit
        // prints the fitting text and returns the code: 0 for those, non-zero for a real error.
        parsed.exitCode = cli.exit(e);
        return parsed;
    }
    if (!size.empty()) {
        std::string error;
        // Safe to dereference because the option's check has already accepted this same text with
        // the same parser. Without --size the default size stays.
        o.size = *ParseWindowSize(size, error);
    }
    // --autoplay together with --headless is allowed and means Autoplay, so it must be tested
    // before Headless. The other pairs are excluded above. With none of these flags, the mode
    // keeps its default from LaunchOptions.
    if (driver)
        o.mode = RunMode::Driver;
    else if (autoplay)
        o.mode = RunMode::Autoplay;
    else if (headless)
        o.mode = RunMode::Headless;
    else if (o.benchFrames > 0)
        o.mode = RunMode::BenchFrames;
    return parsed;
}

}  // namespace app::window
