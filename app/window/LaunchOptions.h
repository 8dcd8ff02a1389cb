#pragma once
// What the command line asks of `patrol`: how it runs (window, headless, the
// driver, the frame benchmark) and with what.

#include <cstdint>
#include <optional>
#include <string>

#include "app/window/WindowSize.h"

namespace app::window {

enum class RunMode { Window, Headless, Driver, BenchFrames, Autoplay };

struct LaunchOptions {
    RunMode mode = RunMode::Window;
    std::string dataDir;  // empty: the default (the driver: a fresh temporary one)
    bool keepData = false;
    uint32_t seed = 1;
    std::string scene;  // empty: the first of the build order
    int memoryMb = 4096;
    std::string network = "lan";
    double runSeconds = 0;  // 0: until stopped
    bool fullscreen = false;
    WindowSize size;
    std::string screenshot;  // empty: none
    double screenshotAfter = 0;
    int benchFrames = 0;
    std::string autoplayLevels;  // --levels; empty: every level
    int autoplayRuns = 1;
    int soakLevels = 0;           // --soak N: N levels with random adverts, pauses and buttons
    bool autoplayWindow = false;  // --window: watch the pilot
};

struct ParsedLaunch {
    LaunchOptions options;
    std::optional<int> exitCode;  // set when parsing already finished the run (help, version, a bad option)
};

// Parses like any command line: --help and --version print and finish, a bad
// option prints what is wrong and finishes with a non-zero code.
ParsedLaunch ParseLaunchOptions(int argc, const char* const* argv);

}  // namespace app::window
