/*
 * Starts an external program with the address as its one argument and keeps the process ids of the
 * children. Launch adds to that list, Reap drops those that have ended, and WaitAll blocks and
 * then empties it. The destructor only reaps, so a running child can outlive the launcher.
 */
#include "engine/device/UrlLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine {

ProcessUrlLauncher::ProcessUrlLauncher(std::string program) : program_(std::move(program)) {}

ProcessUrlLauncher::~ProcessUrlLauncher() {
    Reap();
}

bool ProcessUrlLauncher::Launch(const std::string& address, std::string& error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // argv needs writable char pointers, hence the copies.
    std::string program = program_;
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number instead of setting errno.
    if (result != 0) {
        error = "could not start " + program_ + ": " + std::strerror(result);
        return false;
    }
    children_.push_back(pid);
    return true;
}

void ProcessUrlLauncher::Reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        // WNOHANG yields 0 for a running child, which stays listed; ECHILD means nothing is left
        // to wait for.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

void ProcessUrlLauncher::WaitAll() {
    for (pid_t pid : children_) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    children_.clear();
}

}  // namespace engine
