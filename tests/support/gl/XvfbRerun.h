#pragma once
// Where no GL window opens, the drawing tests skip. These run them again in a
// child of the same test executable under a virtual X server.

#include <string>
#include <string_view>

namespace testing_support {

struct ChildRun {
    int status = 0;      // as from waitpid
    std::string report;  // the child's stdout and stderr
    bool ExitedCleanly() const;
};

bool XvfbRunIsInstalled();

// Runs this executable's tests matching `gtestFilter` under `xvfb-run` on a
// 1280x720x24 screen, with silent audio, and waits for it.
ChildRun RerunUnderXvfb(std::string_view gtestFilter);

}  // namespace testing_support
