// The store on a disk that fails: full, failing writes, flushes and opens, files
// and folders without permission. Saved progress is never moved aside or lost, and
// saving resumes once the disk works again.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "FaultVfs.h"
#include "PrefsTestFixture.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using engine::LogLevel;
using engine::PrefsStore;
using prefs_test::FaultOp;
using prefs_test::FaultVfs;
using prefs_test::ReadBytes;
namespace fs = std::filesystem;

// Takes everything out of the sink, so lines of other levels are dropped too, and the next call
// sees only what was logged since.
std::vector<std::string> Lines(engine::LogSink& sink, LogLevel level) {
    std::vector<std::string> out;
    for (auto& line : sink.Take()) {
        if (line.level == level) out.push_back(std::move(line.text));
    }
    return out;
}

// Opens the file through the default VFS, which is the FaultVfs while one lives, so callers clear
// its faults first. A sound database answers with the single word "ok".
std::string IntegrityOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        // The text belongs to the statement, so it is copied into the string before
        // sqlite3_finalize releases it.
        result = stmt && sqlite3_step(stmt) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                                                          : sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    }
    // Also runs after a failed open, since SQLite usually hands out a handle even then; closing a
    // null one does nothing.
    sqlite3_close(db);
    return result;
}

// Commits until the store saves again, as frames with changes would.
bool CommitUntilSaved(PrefsStore& store, int attempts = 600) {
    // The limit turns a store that never recovers into a failed test instead of an endless loop.
    for (int i = 0; i < attempts; ++i) {
        if (store.Commit()) return true;
    }
    return false;
}

class FaultFixture : public prefs_test::PrefsFileTest {
protected:
    void ExpectNothingMovedAside() { EXPECT_TRUE(Entries("prefs.sqlite.corrupt").empty()); }
};

class PrefsFaultTest : public FaultFixture {
protected:
    // The store closes on return, so the tests arm their faults against a finished file with no
    // connection open.
    void SaveCoins(int coins) {
        auto store = PrefsStore::Open(file());
        store->SetInt("COINSEARNED", coins);
        store->SetString("user_name", "Officer");
        ASSERT_TRUE(store->Commit());
    }
    // Lives as long as the fixture, so it outlasts the stores that are local to a test body and
    // still point to it.
    FaultVfs vfs_;
};

TEST_F(PrefsFaultTest, FullDiskAtStartKeepsTheFileAndSavesOnceThereIsRoomAgain) {
    SaveCoins(123);
    sink().Take();
    // Armed before the open, so the store meets the full disk while starting up and not first at a
    // commit.
    vfs_.FillDisk();

    auto store = PrefsStore::Open(file());
    const auto errors = Lines(sink(), LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file().string()), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("moved"), std::string::npos) << errors[0];
    ExpectNothingMovedAside();
    EXPECT_EQ(store->GetInt("COINSEARNED"), 123);
    EXPECT_EQ(store->file(), file());

    // Frames go on while the disk is full; none of them repeats the error.
    for (int frame = 1; frame <= 100; ++frame) {
        // None of these commits succeeds, so the values live only in the run's memory. The last
        // one, 123 + 100 = 223, is what the reopened file must hold.
        store->SetInt("COINSEARNED", 123 + frame);
        EXPECT_FALSE(store->Commit());
    }
    EXPECT_TRUE(Lines(sink(), LogLevel::Error).empty());

    vfs_.Clear();
    ASSERT_TRUE(CommitUntilSaved(*store));
    const auto infos = Lines(sink(), LogLevel::Info);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find("again"), std::string::npos) << infos[0];
    // Closing first makes sure the values below are read from the file and not from the running
    // store.
    store.reset();
    auto reopened = PrefsStore::Open(file());
    EXPECT_EQ(reopened->GetInt("COINSEARNED"), 223);
    EXPECT_EQ(reopened->GetString("user_name"), "Officer");
    EXPECT_EQ(IntegrityOf(file()), "ok");
}

TEST_F(PrefsFaultTest, UnreadableFileIsLeftInPlaceAndItsValuesWinOnceReadable) {
    SaveCoins(123);
    const std::string bytes = ReadBytes(file());
    sink().Take();
    vfs_.Fail(FaultOp::Open, 1, true, SQLITE_CANTOPEN);

    auto store = PrefsStore::Open(file());
    ASSERT_EQ(Lines(sink(), LogLevel::Error).size(), 1u);
    ExpectNothingMovedAside();
    EXPECT_EQ(ReadBytes(file()), bytes);
    // Nothing could be read, so the run starts from defaults...
    EXPECT_EQ(store->GetInt("COINSEARNED"), 0);
    // The first key exists in the file as 123 and the second does not, which gives one change that
    // must yield and one that must stay.
    store->SetInt("COINSEARNED", 5);
    store->SetInt("Quality", 0);
    EXPECT_FALSE(store->Commit());

    // ...and once the file opens, what it saved wins over changes made blind;
    // keys it never held are kept.
    vfs_.Clear();
    ASSERT_TRUE(CommitUntilSaved(*store));
    EXPECT_EQ(store->GetInt("COINSEARNED"), 123);
    // The fallback of 2 tells a lost key from the stored 0.
    EXPECT_EQ(store->GetInt("Quality", 2), 0);
    store.reset();
    auto reopened = PrefsStore::Open(file());
    EXPECT_EQ(reopened->GetInt("COINSEARNED"), 123);
    EXPECT_EQ(reopened->GetInt("Quality", 2), 0);
    EXPECT_TRUE(Lines(sink(), LogLevel::Error).empty());
}

TEST_F(PrefsFaultTest, ReadOnlyFileIsReadAndSaysOnceThatProgressIsNotSaved) {
    SaveCoins(123);
    const std::string bytes = ReadBytes(file());
    sink().Take();
    // The mode is looked at when a file is opened, so it has to be set before the store opens.
    vfs_.MakeReadOnly(true);

    auto store = PrefsStore::Open(file());
    EXPECT_EQ(store->GetInt("COINSEARNED"), 123);
    for (int frame = 1; frame <= 300; ++frame) {
        store->SetInt("COINSEARNED", 123 + frame);
        // The result is left unchecked on purpose: the test is about the single error line and the
        // untouched bytes.
        store->Commit();
    }
    const auto errors = Lines(sink(), LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << errors[1];
    EXPECT_NE(errors[0].find("will not be saved"), std::string::npos) << errors[0];
    // The store is closed before the comparison, so anything written on closing would show up in
    // the bytes as well.
    store.reset();
    vfs_.Clear();
    EXPECT_EQ(ReadBytes(file()), bytes);
    ExpectNothingMovedAside();
}

// Runs `body` in a child process without the rights of root (as the user nobody
// when the tests run as root), so that file permissions apply; returns what it
// reported as failed.
std::string RunUnprivileged(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    // The child has its own copy of the memory, so expectations that fail there would not reach
    // the parent's test result. It sends text through the pipe instead and leaves with _exit,
    // which skips the cleanup that belongs to the parent.
    if (child == 0) {
        close(fds[0]);
        std::string failures;
        // The group goes first: once the user is no longer root, setgid would be refused.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            failures = "cannot drop root";
        } else {
            failures = body();
        }
        // An empty report writes 0 bytes and matches its size of 0, so success exits with 0 too.
        const ssize_t written = write(fds[1], failures.data(), failures.size());
        _exit(written == static_cast<ssize_t>(failures.size()) ? 0 : 1);
    }
    // While the parent held this end open, read would never see the end of the pipe and the loop
    // below would not finish.
    close(fds[1]);
    std::string report;
    char buffer[512];
    // Read until the child is gone and only then wait: a report larger than the pipe's buffer
    // would otherwise block the child in write and the parent in waitpid.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (child did not exit cleanly)";
    return report;
}

struct PermissionCase {
    const char* name;
    mode_t folderMode;
    mode_t fileMode;
    int expectedCoins;  // what the run can read
};

// Mode 0200 allows writing but not reading, so the run starts from the default of 0. With 0555 on
// the folder the file itself is writable, but no log or journal can be created next to it.
const PermissionCase kPermissionCases[] = {
    {"UnreadableFile", 0777, 0200, 0},
    {"ReadOnlyFile", 0777, 0444, 123},
    {"ReadOnlyFolder", 0555, 0666, 123},
};

class PrefsPermissionTest : public FaultFixture, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(PrefsPermissionTest, SavedFileIsReadAsFarAsAllowedAndNeverMovedAside) {
    {
        auto store = PrefsStore::Open(file());
        store->SetInt("COINSEARNED", 123);
        ASSERT_TRUE(store->Commit());
    }
    const std::string bytes = ReadBytes(file());
    // The modes change only after the store has closed and the bytes were read, since the parent
    // may lack root's rights and be bound by them too.
    ASSERT_EQ(chmod(file().c_str(), GetParam().fileMode), 0);
    ASSERT_EQ(chmod(dir().c_str(), GetParam().folderMode), 0);

    const std::string failures = RunUnprivileged([&] {
        std::string failed;
        auto store = PrefsStore::Open(file());
        if (store->GetInt("COINSEARNED") != GetParam().expectedCoins) failed += "coins read wrong; ";
        for (int frame = 1; frame <= 200; ++frame) {
            store->SetInt("COINSEARNED", frame);
            store->Commit();
        }
        // The run must see its own last value even though none of the 200 frames may reach the
        // file.
        if (store->GetInt("COINSEARNED") != 200) failed += "the run lost its own changes; ";
        store.reset();
        const auto errors = Lines(sink(), LogLevel::Error);
        // One error line has to stand for all 200 frames that could not be saved.
        if (errors.size() != 1) failed += std::to_string(errors.size()) + " error lines; ";
        if (!failed.empty()) {
            for (const auto& line : errors) failed += "[" + line + "] ";
        }
        return failed;
    });

    // Access is given back before the checks, which have to read the file and open it with its log
    // again.
    chmod(dir().c_str(), 0755);
    chmod(file().c_str(), 0644);
    EXPECT_EQ(failures, "");
    EXPECT_EQ(ReadBytes(file()), bytes);
    ExpectNothingMovedAside();
    EXPECT_EQ(PrefsStore::Open(file())->GetInt("COINSEARNED"), 123);
}

INSTANTIATE_TEST_SUITE_P(Modes, PrefsPermissionTest, ::testing::ValuesIn(kPermissionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One operation fails at its nth call, once or from then on, while frames commit.
struct FaultCase {
    FaultOp op;
    int nth;
    bool persistent;
    int code;
};

// Gives test names such as "Write7Once", which have to be unique within the suite. Operations
// other than Open and Write come out as Sync, which fits the three that AllFaultCases uses.
std::string FaultName(const FaultCase& c) {
    const char* op = c.op == FaultOp::Open ? "Open" : c.op == FaultOp::Write ? "Write" : "Sync";
    return std::string(op) + std::to_string(c.nth) + (c.persistent ? "Persistent" : "Once");
}

// Eight pairs of operation and call number, each once and persistent, make 16 cases.
std::vector<FaultCase> AllFaultCases() {
    std::vector<FaultCase> cases;
    const struct {
        FaultOp op;
        std::vector<int> nths;
        int code;
    } ops[] = {{FaultOp::Open, {1, 2, 3}, SQLITE_CANTOPEN},
               {FaultOp::Write, {1, 7, 200}, SQLITE_FULL},
               {FaultOp::Sync, {1, 2}, SQLITE_IOERR_FSYNC}};
    for (const auto& op : ops) {
        for (int nth : op.nths) {
            for (bool persistent : {false, true}) cases.push_back({op.op, nth, persistent, op.code});
        }
    }
    return cases;
}

class PrefsFaultInjectionTest : public FaultFixture, public ::testing::WithParamInterface<FaultCase> {
protected:
    FaultVfs vfs_;
};

TEST_P(PrefsFaultInjectionTest, NothingAcknowledgedIsLostAndTheFileStaysSound) {
    {
        auto store = PrefsStore::Open(file());
        store->SetInt("saved", 77);
        store->SetInt("frame", 0);
        ASSERT_TRUE(store->Commit());
    }
    sink().Take();
    const FaultCase& fault = GetParam();
    // The first store has closed by now, so call 1 is the first one the second store makes.
    vfs_.Fail(fault.op, fault.nth, fault.persistent, fault.code);

    // The last frame whose Commit returned true. The file may hold a later one, but never an
    // earlier one.
    int acknowledged = 0;
    {
        auto store = PrefsStore::Open(file());
        // Enough frames, each with a page-sized text, for the log to be
        // checkpointed, which is when the disk is flushed.
        for (int frame = 1; frame <= 400; ++frame) {
            store->SetInt("frame", frame);
            // 400 texts of 5000 bytes come to about 2 MB, and the letter changes with each frame,
            // so every commit has new content to write.
            store->SetString("blob", std::string(5000, static_cast<char>('a' + frame % 26)));
            // Reads must return the newest value whether or not the previous commit reached the
            // disk.
            ASSERT_EQ(store->GetInt("frame"), frame);
            if (store->Commit()) acknowledged = frame;
        }
        EXPECT_LE(Lines(sink(), LogLevel::Error).size(), 2u);
    }  // closed with the fault still in place

    vfs_.Clear();
    // The faults are cleared by now, so this reads the file as the failing run left it, including
    // what happened on closing.
    EXPECT_EQ(IntegrityOf(file()), "ok");
    ExpectNothingMovedAside();
    auto reopened = PrefsStore::Open(file());
    EXPECT_TRUE(Lines(sink(), LogLevel::Error).empty());
    EXPECT_EQ(reopened->GetInt("saved"), 77);
    EXPECT_GE(reopened->GetInt("frame"), acknowledged);
    if (!fault.persistent) {
        // After a single failure the store has to catch up with every change. Under a persistent
        // one the file may stop at any frame from the acknowledged one on.
        EXPECT_EQ(reopened->GetInt("frame"), 400);
    }
    // A last commit shows that the file still accepts changes after the failure.
    reopened->SetInt("frame", 1000);
    EXPECT_TRUE(reopened->Commit());
}

INSTANTIATE_TEST_SUITE_P(Faults, PrefsFaultInjectionTest, ::testing::ValuesIn(AllFaultCases()),
                         [](const auto& info) { return FaultName(info.param); });

}  // namespace
