/*
 * Starts a program as a child process with its standard input on a pipe and its output in a
 * temporary file, so that a test can write to it, signal it, watch its output and wait for its
 * end. The constructor forks and keeps the pid and the write end of the pipe. Wait reaps the child
 * and clears the pid, after which Signal and the destructor send nothing more. Output rereads the
 * whole file on each call, which lets WaitForOutput poll it while the child still runs. RunChild
 * wraps one complete run, and the remaining functions prepare arguments and environment for it.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace app_window_test {
namespace {

// The pid keeps test processes that run side by side apart, and the clock count keeps the children
// of one process apart.
std::filesystem::path FreshOutputFile() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return std::filesystem::temp_directory_path() /
           ("patrol-child-" + std::to_string(::getpid()) + "-" + std::to_string(now) + ".out");
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<EnvChange>& env)
    : outputFile_(FreshOutputFile()) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    const int out = ::open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0) throw std::runtime_error("cannot create " + outputFile_.string());
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(pipeFds[0], 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::close(out);
        // Set after the fork, so the changes reach the child alone and the test's own environment
        // stays as it was.
        for (const EnvChange& e : env)
            e.value ? ::setenv(e.name.c_str(), e.value->c_str(), 1) : ::unsetenv(e.name.c_str());
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        // execvp needs the closing null. It returns only on failure, and _exit then ends the copy
        // without running the test process's exit handlers.
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipeFds[0]);
    ::close(out);
    // The child closed its own copy of this end, so closing input_ is what gives it end of file.
    input_ = pipeFds[1];
    ::signal(SIGPIPE, SIG_IGN);  // a child that stopped reading must not end the test
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    CloseInput();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove(outputFile_, ec);
}

void ChildProcess::Write(const std::string& text) {
    if (input_ >= 0) (void)!::write(input_, text.data(), text.size());
}

void ChildProcess::CloseInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
}

void ChildProcess::Signal(int signal) const {
    if (pid_ > 0) ::kill(pid_, signal);
}

std::string ChildProcess::Output() const {
    std::ifstream in(outputFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool ChildProcess::WaitForOutput(const std::string& text, double seconds) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Output().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

ChildResult ChildProcess::Wait(double seconds) {
    ChildResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    pid_t done = 0;
    // With WNOHANG, waitpid gives 0 while the child runs, so done is still 0 below only when the
    // deadline passed.
    while ((done = ::waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        result.output = "(killed at the deadline)\n";
    }
    // Once reaped, the number may go to another process, which a later Signal or the destructor
    // must not hit.
    pid_ = -1;
    // A deadline kill leaves done at 0, so it never counts as an exit; its code is normally that
    // of SIGKILL.
    result.exited = WIFEXITED(status) && done != 0;
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
    result.output += Output();
    return result;
}

ChildResult RunChild(const std::vector<std::string>& argv, const std::vector<EnvChange>& env, double seconds) {
    ChildProcess child(argv, env);
    child.CloseInput();
    return child.Wait(seconds);
}

std::optional<std::string> FindXvfbRun() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const auto candidate = std::filesystem::path(dir) / "xvfb-run";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return std::nullopt;
}

std::vector<EnvChange> SilentWindow() {
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Appended last, so it overrides a detect_leaks already in the inherited options.
    return {{"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0"}};
}

std::vector<std::string> UnderXvfb(const std::string& xvfbRun, std::vector<std::string> patrolArgs) {
    // With -a xvfb-run picks a free display number, so parallel runs do not collide; -s hands the
    // next argument to the X server.
    std::vector<std::string> argv = {xvfbRun, "-a", "-s", "-screen 0 1280x720x24", PATROL_EXECUTABLE};
    argv.insert(argv.end(), patrolArgs.begin(), patrolArgs.end());
    return argv;
}

}  // namespace app_window_test
