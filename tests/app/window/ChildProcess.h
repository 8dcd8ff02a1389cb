#pragma once
// `patrol` (or xvfb-run around it) as a child process for the window tests:
// its own environment, standard input on a pipe, standard output and error
// together in a file read after it ends, and a deadline after which it is killed.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app_window_test {

struct EnvChange {
    std::string name;
    std::optional<std::string> value;  // none: unset
};

struct ChildResult {
    bool exited = false;  // false: killed by a signal (or by the deadline)
    int code = -1;        // exit code, or the signal
    std::string output;
};

class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::vector<EnvChange>& env = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Write(const std::string& text);
    void CloseInput();
    void Signal(int signal) const;
    // The output so far.
    std::string Output() const;
    // Waits until `text` is in the output or the deadline passes.
    bool WaitForOutput(const std::string& text, double seconds) const;
    ChildResult Wait(double seconds);

private:
    pid_t pid_ = -1;
    int input_ = -1;
    std::filesystem::path outputFile_;
};

// Runs to the end (standard input closed at once).
ChildResult RunChild(const std::vector<std::string>& argv, const std::vector<EnvChange>& env = {}, double seconds = 20);
// `xvfb-run` when it is on the PATH.
std::optional<std::string> FindXvfbRun();
// argv for `patrol args...` on a fresh virtual X screen of 1280×720.
std::vector<std::string> UnderXvfb(const std::string& xvfbRun, std::vector<std::string> patrolArgs);
// The environment of a windowed child: no sound device, and no leak report. Mesa
// and D-Bus, loaded for the window, keep a few allocations to the end that
// LeakSanitizer reports; they are not the game's (the window code's own memory
// is checked by the in-process tests).
std::vector<EnvChange> SilentWindow();

}  // namespace app_window_test
