/*
 * Runs the built program as a real process and judges it by exit status, printed text and the
 * files it leaves. The tests share Patrol, which blocks until the process ends.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace app_test {
namespace {

struct ProcessResult {
    int status;
    std::string out;
};

ProcessResult Patrol(const std::string& args) {
    // Error output is merged in, so a failed check can print it.
    const std::string command = std::string(PATROL_EXECUTABLE) + " " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ProcessResult run{-1, {}};
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    // This is a wait status, not an exit code; it is zero only for a normal exit with code 0.
    run.status = ::pclose(pipe);
    return run;
}

TEST(CommandLine, VersionAndHelp) {
    const ProcessResult version = Patrol("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("patrol ", 0), 0u) << version.out;
    const ProcessResult help = Patrol("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--driver"), std::string::npos);
    EXPECT_NE(Patrol("--network wifi").status, 0) << "a bad option is refused";
}

TEST(CommandLine, HeadlessRunOpensTheStoreInTheDataFolderAndExitsCleanly) {
    const auto dir = std::filesystem::temp_directory_path() / ("patrol-cli-" + std::to_string(::getpid()));
    // The process id keeps parallel runs apart, and clearing leftovers first proves that this run
    // made the store.
    std::filesystem::remove_all(dir);
    const ProcessResult run = Patrol("--headless --run-seconds 0.2 --data-dir " + dir.string());
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app_test
