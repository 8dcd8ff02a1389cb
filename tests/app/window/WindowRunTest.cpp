// The executable itself: the window under a virtual X server, the fallback
// without a display, and stopping by signal.

#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "ChildProcess.h"
#include "engine/prefs/PrefsStore.h"

namespace app_window_test {
namespace {

namespace fs = std::filesystem;

// An entry without a value removes the variable from the child's environment. Both have to go, as
// either one could still lead to a display.
const std::vector<EnvChange> kNoDisplay = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}};

// Every test starts and ends without its data folder, so preferences saved by one run can't affect
// the next. The process id in the name keeps test processes running side by side apart.
class WindowRunTest : public ::testing::Test {
protected:
    WindowRunTest() : dataDir(fs::temp_directory_path() / ("patrol-window-" + std::to_string(::getpid()))) {
        fs::remove_all(dataDir);
    }
    ~WindowRunTest() override { fs::remove_all(dataDir); }

    std::vector<std::string> PatrolUnderXvfb(std::vector<std::string> args) {
        const auto xvfb = FindXvfbRun();
        // An empty command line means xvfb-run was not found; tests check for it and skip rather
        // than fail.
        if (!xvfb) return {};
        args.insert(args.begin(), {"--data-dir", dataDir.string()});
        return UnderXvfb(*xvfb, args);
    }

    fs::path dataDir;
};

struct Png {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // RGBA, red in the low byte

    // Shifts the wanted byte down and drops the rest: for a pixel 0xFFBF521A, channel 0 is 0x1A =
    // 26, channel 1 is 0x52 = 82 and channel 2 is 0xBF = 191. The coordinates are not checked
    // against the size.
    uint8_t Channel(int x, int y, int channel) const {
        return static_cast<uint8_t>(pixels[static_cast<size_t>(y * width + x)] >> (8 * channel));
    }
};

Png LoadPng(const fs::path& file) {
    Png png;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &png.width, &png.height, &channels, 4);
    // An unreadable file gives a picture of 0 by 0 with no pixels, so callers must check the size
    // before they look at any.
    if (!data) return png;
    png.pixels.resize(static_cast<size_t>(png.width) * static_cast<size_t>(png.height));
    // Copies the RGBA bytes as they lie; red ends up in the low byte because the machine is
    // little-endian.
    std::memcpy(png.pixels.data(), data, png.pixels.size() * 4);
    stbi_image_free(data);
    return png;
}

TEST_F(WindowRunTest, TheWindowShowsTheSceneAndTheScreenshotSaysSo) {
    const auto argv = PatrolUnderXvfb({"--scene", "Sandbox", "--screenshot", "", "--after", "1.5"});
    if (argv.empty()) GTEST_SKIP() << "xvfb-run is not installed (make deps installs it)";
    // Kept next to the executable rather than in dataDir, which the fixture deletes, so the
    // picture can still be looked at after the run.
    const fs::path shot = fs::path(PATROL_EXECUTABLE).parent_path() / "window-check.png";
    // A picture left by an earlier run would otherwise pass for this one's.
    fs::remove(shot);
    auto args = argv;
    *std::find(args.begin(), args.end(), "") = shot.string();
    const ChildResult run = RunChild(args, SilentWindow(), 30);
    std::cout << "window screenshot: " << shot.string() << std::endl;
    ASSERT_TRUE(run.exited && run.code == 0) << run.output;
    EXPECT_NE(run.output.find("screenshot written to " + shot.string()), std::string::npos) << run.output;

    const Png png = LoadPng(shot);
    // The size must stop the test if wrong, because the pixel positions below are worked out for
    // 1280 by 720.
    ASSERT_EQ(png.width, 1280) << run.output;
    ASSERT_EQ(png.height, 720);
    const std::set<uint32_t> colours(png.pixels.begin(), png.pixels.end());
    EXPECT_GE(colours.size(), 16u) << "a scene, not a cleared screen";
    // Sky above, street below: the top and bottom rows differ.
    EXPECT_NE(png.pixels[static_cast<size_t>(640)], png.pixels[static_cast<size_t>(719 * 1280 + 640)]);
    // The UI on top of it: the title's light letters in the top band, the
    // button's blue near the bottom edge.
    int light = 0;
    // Counts the nearly white pixels in a box of 400 by 100, each match adding 1. More than 1000
    // of the 40,000 must be light.
    for (int y = 40; y < 140; ++y)
        for (int x = 440; x < 840; ++x)
            light += png.Channel(x, y, 0) > 235 && png.Channel(x, y, 1) > 225 && png.Channel(x, y, 2) > 200;
    EXPECT_GT(light, 1000) << "the title";
    EXPECT_NEAR(png.Channel(520, 600, 0), 26, 16) << "the button";
    EXPECT_NEAR(png.Channel(520, 600, 1), 82, 16);
    EXPECT_NEAR(png.Channel(520, 600, 2), 191, 16);
    EXPECT_TRUE(fs::exists(dataDir / "prefs.sqlite"));
}

TEST_F(WindowRunTest, TheSizeOptionSizesTheWindowAndAnUnwritableScreenshotFails) {
    // The fixture has removed dataDir, so the folder has to be created during the run before the
    // picture can be written there.
    const fs::path shot = dataDir / "small.png";
    const auto sized = PatrolUnderXvfb({"--size", "640x360", "--screenshot", shot.string(), "--after", "0.1"});
    if (sized.empty()) GTEST_SKIP() << "xvfb-run is not installed (make deps installs it)";
    const ChildResult run = RunChild(sized, SilentWindow(), 30);
    ASSERT_TRUE(run.exited && run.code == 0) << run.output;
    const Png png = LoadPng(shot);
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 360);

    const std::string unwritable = "/nonexistent-patrol-dir/shot.png";
    const ChildResult failed =
        RunChild(PatrolUnderXvfb({"--screenshot", unwritable, "--after", "0"}), SilentWindow(), 30);
    EXPECT_TRUE(failed.exited);
    EXPECT_NE(failed.code, 0);
    EXPECT_NE(failed.output.find("cannot write " + unwritable), std::string::npos) << failed.output;
}

TEST_F(WindowRunTest, WithoutADisplayItSaysSoInOneLineAndRunsHeadless) {
    const ChildResult run =
        RunChild({PATROL_EXECUTABLE, "--run-seconds", "0.3", "--data-dir", dataDir.string()}, kNoDisplay, 20);
    ASSERT_TRUE(run.exited && run.code == 0) << run.output;
    size_t displayLines = 0;
    // Counts lines, not words: the expected message names the display several times and still
    // counts once, while a second complaint about it would make 2.
    std::stringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (line.find("display") != std::string::npos) ++displayLines;
    EXPECT_EQ(displayLines, 1u) << run.output;
    EXPECT_NE(run.output.find("no display (DISPLAY and WAYLAND_DISPLAY are unset); running headless"),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(fs::exists(dataDir / "prefs.sqlite"));

    const ChildResult shot = RunChild(
        {PATROL_EXECUTABLE, "--screenshot", (dataDir / "x.png").string(), "--data-dir", dataDir.string()}, kNoDisplay);
    EXPECT_TRUE(shot.exited);
    // A screenshot can't fall back to headless the way a plain run does, so the same missing
    // display ends this run with code 2.
    EXPECT_EQ(shot.code, 2);
    EXPECT_NE(shot.output.find("--screenshot needs a window"), std::string::npos) << shot.output;
}

TEST_F(WindowRunTest, AStopSignalEndsTheRunCleanlyAndCommitsTheStore) {
    struct Case {
        const char* mode;
        int signal;
    };
    for (const Case c : {Case{"--driver", SIGINT}, Case{"--driver", SIGTERM}, Case{"--headless", SIGTERM}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + strsignal(c.signal));
        // Without a fresh store, the 7 saved in the SIGINT case would let the SIGTERM case pass
        // even if nothing was committed.
        fs::remove_all(dataDir);
        ChildProcess child({PATROL_EXECUTABLE, c.mode, "--data-dir", dataDir.string()});
        if (std::string(c.mode) == "--driver") {
            // A write with no frame after it: only the stop can commit it.
            child.Write(R"({"op":"prefs","action":"set","key":"stopped","type":"int","value":7})"
                        "\n");
            // The reply shows that the write was handled before the signal goes out, so a missing
            // value can only be the stop's doing.
            ASSERT_TRUE(child.WaitForOutput(R"({"ok":true})", 10)) << child.Output();
        } else {
            // Headless mode gives no reply to wait for here. The pause lets the process install
            // its signal handling first; a signal before that would kill it by default action.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        child.Signal(c.signal);
        const ChildResult run = child.Wait(10);
        EXPECT_TRUE(run.exited) << "ended by the signal itself: " << run.output;
        EXPECT_EQ(run.code, 0) << run.output;
        if (std::string(c.mode) == "--driver") {
            // Opened only after the child has ended, so it reads what reached the file and nothing
            // the process still held in memory.
            EXPECT_EQ(engine::PrefsStore::Open(dataDir / "prefs.sqlite")->GetInt("stopped"), 7);
        }
    }
}

}  // namespace
}  // namespace app_window_test
