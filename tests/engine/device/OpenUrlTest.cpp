/*
 * Checks the opening of web addresses at three depths: the bare address check, the device with a
 * launcher that only records, and a launcher that starts a real program. One table of addresses
 * drives the first two, so the check and the device are held to the same wording. The device takes
 * ownership of whatever launcher it is given, so the tests watch a launcher through a list or a
 * reference they keep outside it. The process tests write a small shell script to act as the
 * opener and have to wait for it before reading what it noted down.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/WebAddress.h"
#include "support/TestWorld.h"

namespace device_test {
namespace {

using engine::Device;
namespace fs = std::filesystem;

struct AddressCase {
    const char* address;
    const char* problem;  // empty: accepted
};

// Shared by two tests. The first five rows are the accepted ones, and the device test counts them,
// so a new accepted row changes that count too.
const AddressCase kAddresses[] = {
    {"https://ok.example/path?q=1", ""},
    {"HTTP://Ok.Example", ""},
    {"http://ok.example:8080/a/b#top", ""},
    {"https://ok.example/store/apps/details?id=com.maker.game&hl=en", ""},
    {"https://ok.example/a%20b", ""},
    {"javascript:alert(1)", "only http and https addresses can be opened"},
    {"file:///etc/passwd", "only http and https addresses can be opened"},
    {"ftp://ok.example", "only http and https addresses can be opened"},
    {"ok.example/path", "only http and https addresses can be opened"},
    {"", "only http and https addresses can be opened"},
    {"http://x y", "it contains a space"},
    {"https://ok.example/\nrm", "it contains a control character"},
    {"https://ok.example/\"quoted\"", "it contains the character '\"'"},
    {"https://ok.example/caf\xc3\xa9", "it contains a character outside ASCII (it must be percent-encoded)"},
    {"https://ok.example/100%", "it has a '%' that is not followed by two hex digits"},
    {"https://", "it has no host"},
    {"https:///path", "it has no host"},
    {"https://user@evil.example", "it carries a user name before the host"},
    {"https://ok.example:80a", "its port is not a number"},
    {"https://ok_example", "its host contains the character '_'"},
};

TEST(WebAddress, OnlyWellFormedHttpAndHttpsAddressesPass) {
    for (const AddressCase& c : kAddresses) EXPECT_EQ(engine::WebAddressProblem(c.address), c.problem) << c.address;
}

// Takes the place of a real opener. With fail set it records nothing and hands back a fixed error
// text, which the device is expected to pass on in its log.
class RecordingLauncher final : public engine::UrlLauncher {
public:
    explicit RecordingLauncher(std::vector<std::string>& launched, bool fail = false)
        : launched_(launched), fail_(fail) {}
    bool Launch(const std::string& address, std::string& error) override {
        if (fail_) {
            error = "no opener here";
            return false;
        }
        launched_.push_back(address);
        return true;
    }

private:
    // A reference, since the launcher itself is moved into the device while the test goes on
    // reading the list.
    std::vector<std::string>& launched_;
    bool fail_;
};

class OpenUrlTest : public ::testing::Test {
protected:
    OpenUrlTest() : device(Device::Of(tw.world())) {
        device.SetUrlLauncher(std::make_unique<RecordingLauncher>(launched));
    }
    // Has to stay above device: members are initialised in declaration order, and the device is
    // looked up from this world.
    testing_support::TestWorld tw;
    Device& device;
    std::vector<std::string> launched;
};

TEST_F(OpenUrlTest, RefusedAddressesAreNamedAndNeverReachTheLauncher) {
    // Without this an accepted address would only be logged, and the launcher would see nothing.
    device.SetCanOpenBrowser(true);
    for (const AddressCase& c : kAddresses) {
        SCOPED_TRACE(c.address);
        // Cleared for each row so the list holds at most this row's address; the device's own
        // openedUrls keeps growing over the whole loop.
        launched.clear();
        engine::Application::OpenURL(c.address);
        const auto log = tw.TakeLog();
        // The first character decides: a reason that is not empty means the row must be refused.
        if (*c.problem) {
            // An assertion that stops the test, because log[0] below needs an entry to exist.
            ASSERT_EQ(log.size(), 1u);
            EXPECT_EQ(log[0].level, engine::LogLevel::Error);
            EXPECT_EQ(log[0].text, std::string("OpenURL: refused '") + c.address + "': " + c.problem);
            EXPECT_TRUE(launched.empty());
        } else {
            EXPECT_TRUE(log.empty());
            EXPECT_EQ(launched, std::vector<std::string>{c.address});
        }
    }
    EXPECT_EQ(device.openedUrls().size(), 5u);  // the accepted ones, in order
}

TEST_F(OpenUrlTest, WithoutABrowserTheAddressIsLoggedAndRecorded) {
    EXPECT_FALSE(device.canOpenBrowser());  // headless by default
    // Logging the address counts as success, so the caller gets true although nothing was
    // launched.
    EXPECT_TRUE(device.OpenURL("https://ok.example/terms"));
    EXPECT_TRUE(tw.LogContains("OpenURL: https://ok.example/terms"));
    EXPECT_EQ(device.openedUrls(), std::vector<std::string>{"https://ok.example/terms"});
    EXPECT_TRUE(launched.empty());
}

TEST_F(OpenUrlTest, ALauncherThatCannotStartIsReported) {
    device.SetCanOpenBrowser(true);
    // Replaces the launcher from the fixture with one that fails; its text "no opener here" must
    // turn up at the end of the device's message.
    device.SetUrlLauncher(std::make_unique<RecordingLauncher>(launched, true));
    EXPECT_FALSE(device.OpenURL("https://ok.example"));
    EXPECT_TRUE(tw.LogContains("OpenURL: 'https://ok.example' not opened, no opener here"));
}

// A stand-in opener that writes down what it was given and where its standard
// output goes.
class FakeOpener {
public:
    // The process id in the directory name keeps test programs running side by side apart. Two
    // openers alive in one process would share the directory.
    FakeOpener() : dir_(fs::temp_directory_path() / ("patrol-opener-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        std::ofstream script(program());
        // The script writes the argument count, then each argument on its own line, then the
        // target of its standard output. It asks for /proc/$$ because inside $(...) the current
        // output is a pipe, while $$ still names the outer shell.
        script << "#!/bin/sh\n"
               << "out='" << (dir_ / "args").string() << "'\n"
               << "printf '%s\\n' \"$#\" > \"$out\"\n"
               << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out\"; done\n"
               << "stdout=$(readlink /proc/$$/fd/1)\n"
               << "printf '%s\\n' \"$stdout\" >> \"$out\"\n"
               << "echo 'opener noise'\n";
        // Closing flushes the text, so a process started later reads the whole script.
        script.close();
        // A file made by ofstream has no execute permission, and without it the script could not
        // be started.
        fs::permissions(program(), fs::perms::owner_all);
    }
    ~FakeOpener() { fs::remove_all(dir_); }
    std::string program() const { return (dir_ / "opener").string(); }
    const fs::path& dir() const { return dir_; }
    // Gives an empty list when the script has not written yet, so wait for the child before
    // calling this.
    std::vector<std::string> Lines() const {
        std::ifstream in(dir_ / "args");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    fs::path dir_;
};

TEST(ProcessUrlLauncher, AnAcceptedAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    FakeOpener opener;
    testing_support::TestWorld tw;
    Device& device = Device::Of(tw.world());
    auto owned = std::make_unique<engine::ProcessUrlLauncher>(opener.program());
    // Taken before the move. Moving the pointer leaves the object where it is, so the reference
    // holds for as long as the device keeps this launcher.
    engine::ProcessUrlLauncher& launcher = *owned;
    device.SetUrlLauncher(std::move(owned));
    device.SetCanOpenBrowser(true);
    // Characters an address may hold that a shell would act on.
    const std::string address = "https://ok.example/$(touch$IFS" + (opener.dir() / "pwned").string() +
                                ")?a=1;touch$IFS" + (opener.dir() / "pwned2").string() + "&b='x'";
    ASSERT_TRUE(device.OpenURL(address)) << tw.LogTexts().back();
    // The script runs in parallel with the test; reading its notes earlier could find them missing
    // or half written.
    launcher.WaitAll();
    // The count of 1 shows the address was not split, the second line that it arrived unchanged,
    // and the third that the opener's output is discarded.
    EXPECT_EQ(opener.Lines(), (std::vector<std::string>{"1", address, "/dev/null"}));
    // A shell would expand $IFS to white space and run touch, once inside $(...) and once after
    // the semicolon, leaving these files behind.
    EXPECT_FALSE(fs::exists(opener.dir() / "pwned"));
    EXPECT_FALSE(fs::exists(opener.dir() / "pwned2"));
    EXPECT_EQ(launcher.running(), 0u);
}

TEST(ProcessUrlLauncher, MissingProgramIsAnErrorNotACrash) {
    engine::ProcessUrlLauncher launcher("/nonexistent/opener");
    std::string error;
    // The failed start has to be known by the time Launch returns, not only once the child is
    // collected.
    EXPECT_FALSE(launcher.Launch("https://ok.example", error));
    EXPECT_EQ(error, "could not start /nonexistent/opener: No such file or directory");
}

TEST(ProcessUrlLauncher, FinishedChildrenAreReapedAtFrameStart) {
    FakeOpener opener;
    testing_support::TestWorld tw;
    Device& device = Device::Of(tw.world());
    auto launcher = std::make_unique<engine::ProcessUrlLauncher>(opener.program());
    engine::ProcessUrlLauncher& seen = *launcher;
    device.SetUrlLauncher(std::move(launcher));
    device.SetCanOpenBrowser(true);
    ASSERT_TRUE(device.OpenURL("https://ok.example"));
    // No frame has run since the launch, so the child still counts even if the script is already
    // done.
    EXPECT_EQ(seen.running(), 1u);
    // Polls for at most 500 rounds of 2 ms, about a second of sleep, and stops as soon as the
    // child is gone. The step in each round is what gives the device its chance to collect it.
    for (int i = 0; i < 500 && seen.running() > 0; ++i) {
        ::usleep(2000);
        tw.Step(1);
    }
    EXPECT_EQ(seen.running(), 0u);
}

}  // namespace
}  // namespace device_test
