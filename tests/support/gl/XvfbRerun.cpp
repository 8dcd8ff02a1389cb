/*
 * Starts the running test executable again through a shell under a virtual X server, gathering its
 * output and wait status. A failing child is reported in the result; only a bad filter or a failed
 * start throws.
 */
#include "XvfbRerun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {

bool ChildRun::ExitedCleanly() const {
    // WEXITSTATUS has meaning only after a normal exit, so WIFEXITED is tested first.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool XvfbRunIsInstalled() {
    return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

ChildRun RerunUnderXvfb(std::string_view gtestFilter) {
    // The filter goes to the shell in single quotes.
    if (gtestFilter.empty() || gtestFilter.find('\'') != std::string_view::npos)
        throw std::invalid_argument("test filter '" + std::string(gtestFilter) + "' is empty or holds a single quote");
    // By pid: /proc/self names whoever resolves it, here the shell under xvfb-run.
    const std::string command = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' /proc/" +
                                std::to_string(getpid()) + "/exe --gtest_filter='" + std::string(gtestFilter) +
                                "' 2>&1";
    FILE* child = popen(command.c_str(), "r");
    if (!child) throw std::runtime_error("cannot start: " + command);
    ChildRun run;
    std::array<char, 4096> chunk{};
    while (size_t n = std::fread(chunk.data(), 1, chunk.size(), child)) run.report.append(chunk.data(), n);
    // Comes after the output has ended, because pclose closes the pipe before waiting and would
    // cut off a child still writing.
    run.status = pclose(child);
    return run;
}

}  // namespace testing_support
