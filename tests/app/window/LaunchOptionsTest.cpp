/*
 * Checks how text from the command line becomes a window size and a set of launch options, and how
 * bad input is refused. The size parser is tested through a table of texts with the expected size
 * or a part of the error message. The option parser is run through Parse, which supplies the
 * program name and reduces the result to the options and an optional exit code. No exit code means
 * that the program goes on to run, while a set one means that it stops, with 0 for success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/LaunchOptions.h"
#include "app/window/WindowSize.h"

namespace app_window_test {
namespace {

using app::window::LaunchOptions;
using app::window::ParseLaunchOptions;
using app::window::ParseWindowSize;
using app::window::RunMode;
using app::window::WindowSize;

TEST(WindowSize, ParsesWidthByHeightAndNamesWhatIsWrong) {
    struct Case {
        const char* text;
        std::optional<WindowSize> size;
        const char* error;  // part of the error text
    };
    // Both limits are inclusive, and 64x16384 sits on the two of them at once. The number 99999999
    // is refused as not being whole pixels, before the range is looked at, while 20000 gets the
    // range message.
    const Case cases[] = {
        {"1280x720", WindowSize{1280, 720}, ""},
        {"64x16384", WindowSize{64, 16384}, ""},
        {"1280", std::nullopt, "is not WIDTHxHEIGHT"},
        {"1280X720", std::nullopt, "is not WIDTHxHEIGHT"},
        {"x720", std::nullopt, "in whole pixels"},
        {"1280x", std::nullopt, "in whole pixels"},
        {"-5x720", std::nullopt, "in whole pixels"},
        {"12.5x720", std::nullopt, "in whole pixels"},
        {" 1280x720", std::nullopt, "in whole pixels"},
        {"1280x720x2", std::nullopt, "in whole pixels"},
        {"0x720", std::nullopt, "window width 0 in '0x720' is outside 64 to 16384 pixels"},
        {"1280x20000", std::nullopt, "window height 20000"},
        {"99999999x720", std::nullopt, "in whole pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(ParseWindowSize(c.text, error), c.size);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        if (!c.size) {
            // A refusal has to quote the whole text given, not just the half that is wrong.
            EXPECT_NE(error.find(std::string("'") + c.text + "'"), std::string::npos) << "names the text";
        }
    }
}

struct Parsed {
    LaunchOptions options;
    std::optional<int> exitCode;
};

Parsed Parse(std::vector<const char*> args) {
    // The parser expects the usual argv, whose first entry is the program and not an option.
    args.insert(args.begin(), "patrol");
    auto result = ParseLaunchOptions(static_cast<int>(args.size()), args.data());
    return {result.options, result.exitCode};
}

TEST(LaunchOptions, PicksTheModeAndTheWindowOptions) {
    const Parsed window = Parse({"--size", "800x600", "--fullscreen", "--screenshot", "a.png", "--after", "1.5"});
    ASSERT_FALSE(window.exitCode);
    EXPECT_EQ(window.options.mode, RunMode::Window);
    EXPECT_EQ(window.options.size, (WindowSize{800, 600}));
    EXPECT_TRUE(window.options.fullscreen);
    EXPECT_EQ(window.options.screenshot, "a.png");
    // 1.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(window.options.screenshotAfter, 1.5);

    // Without arguments the size falls back to 1280 by 720.
    EXPECT_EQ(Parse({}).options.size, (WindowSize{1280, 720}));
    EXPECT_EQ(Parse({"--headless"}).options.mode, RunMode::Headless);
    EXPECT_EQ(Parse({"--driver", "--memory-mb", "512"}).options.mode, RunMode::Driver);
    const Parsed bench = Parse({"--bench-frames", "30"});
    EXPECT_EQ(bench.options.mode, RunMode::BenchFrames);
    EXPECT_EQ(bench.options.benchFrames, 30);
}

TEST(LaunchOptions, RefusesWhatDoesNotGoTogetherOrIsOutOfRange) {
    // The rows mix values that are wrong in themselves with options that are valid alone but clash
    // with the mode or lack a partner. 10x10, for example, is well formed but lies below the
    // minimum of 64.
    const std::vector<std::vector<const char*>> refused = {
        {"--size", "800"},
        {"--size", "10x10"},
        {"--headless", "--screenshot", "a.png"},
        {"--driver", "--size", "800x600"},
        {"--headless", "--fullscreen"},
        {"--headless", "--driver"},
        {"--after", "2"},  // without a screenshot
        {"--screenshot", "a.png", "--after", "-1"},
        {"--bench-frames", "0"},
        {"--bench-frames", "10", "--screenshot", "a.png"},
        {"--run-seconds", "-3"},
        {"--network", "wifi"},
    };
    for (const auto& args : refused) {
        std::string line;
        for (const char* a : args) line += std::string(a) + " ";
        SCOPED_TRACE(line);
        const Parsed parsed = Parse(args);
        // Stops the test before the next line would dereference an empty optional.
        ASSERT_TRUE(parsed.exitCode);
        EXPECT_NE(*parsed.exitCode, 0);
    }
    // Asking for the version also ends the program, but as a success: the code is set and is 0,
    // unlike the unset code of a normal start.
    EXPECT_EQ(Parse({"--version"}).exitCode, 0);
}

}  // namespace
}  // namespace app_window_test
