// Kills a process that is committing frames at random moments and checks that the
// file always reopens cleanly with whole frames only.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "PrefsTestFixture.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using engine::PrefsStore;

constexpr int kRounds = 300;
const std::array<const char*, 10> kKeys = {"k0", "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9"};

std::string FrameText(int frame) {
    std::string text = "frame ";
    text += std::to_string(frame);
    text += " \xE2\x9C\x93";
    return text;
}

// The child: commits frame after frame, reporting each committed number. It only
// leaves through _exit so that no test-framework teardown runs twice.
[[noreturn]] void CommitFramesUntilKilled(const std::filesystem::path& file, int reportFd) {
    auto store = PrefsStore::Open(file);
    const int first = store->GetInt("frame", 0) + 1;
    for (int frame = first; frame < first + 1000000; ++frame) {
        store->SetInt("frame", frame);
        for (const char* key : kKeys) store->SetInt(key, frame);
        store->SetString("text", FrameText(frame));
        if (!store->Commit()) _exit(3);
        if (write(reportFd, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) _exit(4);
    }
    _exit(5);
}

// The last frame number the child reported, or -1.
int LastReported(int fd) {
    int last = -1;
    int frame = 0;
    while (read(fd, &frame, sizeof frame) == static_cast<ssize_t>(sizeof frame)) last = frame;
    return last;
}

class PrefsCrashTest : public prefs_test::PrefsFileTest {};

TEST_F(PrefsCrashTest, KilledWriterLosesAtMostTheFrameInFlight) {
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    int stored = 0;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            CommitFramesUntilKilled(file(), fds[1]);
        }
        close(fds[1]);
        // Odd rounds kill at any moment from the start, often while the child is
        // still opening; even rounds first wait for a committed frame, so that every
        // other kill surely lands among commits however slow the build is.
        int reported = -1;
        const bool waitForFrame = round % 2 == 0;
        const bool gotFrame = waitForFrame && read(fds[0], &reported, sizeof reported) == sizeof reported;
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        reported = std::max(reported, LastReported(fds[0]));
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        ASSERT_EQ(gotFrame, waitForFrame);

        // Reopened store is scoped to the round: no connection may be open at fork.
        auto store = PrefsStore::Open(file());
        ASSERT_TRUE(sink().Take().empty());
        const int frame = store->GetInt("frame", 0);
        const int floor = std::max(stored, reported);
        ASSERT_GE(frame, floor);
        ASSERT_LE(frame, floor + 1);
        for (const char* key : kKeys) {
            ASSERT_EQ(store->GetInt(key, 0), frame) << key;
        }
        if (frame > 0) {
            ASSERT_EQ(store->GetString("text"), FrameText(frame));
        }
        stored = frame;
    }
    EXPECT_TRUE(Entries("prefs.sqlite.corrupt").empty());
}

}  // namespace
