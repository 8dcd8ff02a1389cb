/*
 * Checks the device settings behind the static fronts such as SystemInfo, Application, Screen and
 * QualitySettings. A test changes a value through the world's Device and reads it through a front,
 * or the other way round, which shows that both share one state. Refused values must leave the old
 * one in place and log an error. The memory parser is tested on its own with literal text, and the
 * last test calls the fronts with no world at all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/SystemMemory.h"
#include "support/TestWorld.h"

namespace device_test {
namespace {

using engine::Device;

TEST(SystemMemory, MemTotalIsReadInRoundedMegabytes) {
    struct Case {
        const char* text;
        std::optional<int> megabytes;
        const char* error;
    };
    // Kilobytes are divided by 1024, so 16318464 kB gives 15936. The rows also cover a missing
    // final newline, a tab, a carriage return, and a longer name that merely ends in MemTotal.
    const Case cases[] = {
        {"MemTotal:       16318464 kB\nMemFree:  100 kB\n", 15936, ""},
        {"MemFree:  100 kB\nMemTotal: 4194304 kB", 4096, ""},
        {"MemTotal:\t2621440 kB\r\n", 2560, ""},
        {"MemTotal: 1535 kB\n", 1, ""},
        {"MemFree: 100 kB\n", std::nullopt, "there is no MemTotal line"},
        {"", std::nullopt, "there is no MemTotal line"},
        {"MemTotal: lots\n", std::nullopt, "the MemTotal line has no number"},
        {"MemTotal: 4096 MB\n", std::nullopt, "the MemTotal line is not in kB"},
        {"SwapMemTotal: 100 kB\n", std::nullopt, "there is no MemTotal line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(engine::ParseMemTotalMegabytes(c.text, error), c.megabytes);
        EXPECT_EQ(error, c.error);
    }
}

TEST(SystemMemory, TheMachineReportsSomething) {
    std::string error;
    // Needs a system that provides /proc/meminfo, as Linux does.
    const auto mb = engine::ReadMemTotalMegabytes("/proc/meminfo", error);
    ASSERT_TRUE(mb) << error;
    EXPECT_GT(*mb, 0);
}

class DeviceTest : public ::testing::Test {
protected:
    Device& device() { return Device::Of(tw.world()); }
    testing_support::TestWorld tw;
};

TEST_F(DeviceTest, MemorySizeIsTheMachinesUnlessOverridden) {
    std::string error;
    EXPECT_EQ(engine::SystemInfo::systemMemorySize(), *engine::ReadMemTotalMegabytes("/proc/meminfo", error));
    device().SetSystemMemorySize(2560);
    EXPECT_EQ(engine::SystemInfo::systemMemorySize(), 2560);
    device().SetSystemMemorySize(-1);
    EXPECT_TRUE(tw.LogContains("SystemInfo: memory size -1 MB refused, it cannot be negative"));
    // The refused -1 leaves the earlier override in force and does not bring back the machine's
    // own size.
    EXPECT_EQ(engine::SystemInfo::systemMemorySize(), 2560);
}

TEST_F(DeviceTest, UnreadableMemoryIsReportedOnceAsZero) {
    // Set before the first read of the size in this test, so the failure is met on that read. The
    // second read gives 0 again without another log entry.
    device().SetMemoryInfoPath("/nonexistent/meminfo");
    EXPECT_EQ(device().systemMemorySize(), 0);
    EXPECT_EQ(device().systemMemorySize(), 0);
    EXPECT_EQ(tw.LogCount("SystemInfo: cannot tell the memory size from /nonexistent/meminfo (cannot open "
                          "/nonexistent/meminfo); reporting 0 MB"),
              1u);
}

TEST_F(DeviceTest, SettingsReadBackThroughTheStaticFronts) {
    EXPECT_EQ(engine::Application::internetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    device().SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(engine::Application::internetReachability(), engine::NetworkReachability::NotReachable);

    EXPECT_EQ(engine::Application::targetFrameRate(), -1);
    engine::Application::SetTargetFrameRate(60);
    EXPECT_EQ(device().targetFrameRate(), 60);

    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // NeverSleep is the plain number -1, which the device stores as it is.
    EXPECT_EQ(device().sleepTimeout(), -1);
}

TEST_F(DeviceTest, QualityLevelStaysWithinItsNames) {
    struct Case {
        int level;
        int expected;
        bool error;
    };
    // The order matters, because each row starts from the level the last one left. Level 3 gives 0
    // and not 2, so a bad level is refused, not clamped. The message names the level, so an
    // earlier error cannot satisfy a later row.
    for (const Case c : {Case{2, 2, false}, Case{0, 0, false}, Case{3, 0, true}, Case{-1, 0, true}}) {
        engine::QualitySettings::SetQualityLevel(c.level);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.expected) << c.level;
        EXPECT_EQ(
            tw.LogContains("QualitySettings: quality level " + std::to_string(c.level) + " does not exist (0 to 2)"),
            c.error)
            << c.level;
    }
    engine::QualitySettings::SetQualityLevel(2);
    // Only levels 0 and 1 remain, so the current level 2 drops to 1.
    device().SetQualityNames({"Fast", "Fancy"});
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(engine::QualitySettings::names(), (std::vector<std::string>{"Fast", "Fancy"}));
    // An empty list is reported, since no level could then be valid.
    device().SetQualityNames({});
    EXPECT_TRUE(tw.LogContains("QualitySettings: at least one quality level is needed"));
}

TEST_F(DeviceTest, QuitAsksTheWorldToQuit) {
    EXPECT_FALSE(tw->quitRequested());
    engine::Application::Quit();
    EXPECT_TRUE(tw->quitRequested());
}

TEST_F(DeviceTest, FrontsAreReachableByNameForTheDriver) {
    const engine::TypeInfo& app = engine::TypeOf<engine::Application>();
    const engine::Value url[] = {engine::Value("https://ok.example/more")};
    ASSERT_TRUE(app.CallStatic("OpenURL", url).ok);
    EXPECT_EQ(device().openedUrls().back(), "https://ok.example/more");
    // Setting a field by name returns an error text, and an empty one means success.
    ASSERT_EQ(app.FindStaticField("targetFrameRate")->set(engine::Value(30)), "");
    EXPECT_EQ(device().targetFrameRate(), 30);
    // Reflected integers are read back as int64_t, whatever the front's own type is.
    EXPECT_EQ(engine::TypeOf<engine::Screen>().FindStaticField("sleepTimeout")->get().as<int64_t>(),
              engine::SleepTimeout::SystemSetting);
    device().SetSystemMemorySize(1536);
    EXPECT_EQ(engine::TypeOf<engine::SystemInfo>().FindStaticField("systemMemorySize")->get().as<int64_t>(), 1536);
}

TEST(DeviceWithoutWorld, FrontsGiveDefaults) {
    // A precondition: if a world were still alive, the fronts would answer from its device and the
    // defaults below would not be tested.
    ASSERT_EQ(engine::World::Current(), nullptr);
    EXPECT_EQ(engine::SystemInfo::systemMemorySize(), 0);
    EXPECT_EQ(engine::Application::internetReachability(), engine::NetworkReachability::NotReachable);
    engine::Application::OpenURL("https://ok.example");  // dropped, nothing to crash on
    engine::Application::Quit();
}

}  // namespace
}  // namespace device_test
