// Where no GL window opens the drawing tests skip; this runs them in a child
// of their own executable under a virtual X server, and fails with its report.

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "GlTestWindow.h"

namespace ui_test {
namespace {

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

TEST(UiUnderXvfb, EveryDrawingTestPasses) {
    std::string whyNot;
    if (const auto direct = GlTestWindow::Open(64, 64, whyNot)) {
        const char* driver = SDL_GetCurrentVideoDriver();
        GTEST_SKIP() << "a GL window opens here (SDL video driver '" << (driver ? driver : "?")
                     << "'): the drawing tests ran directly";
    }
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (make deps installs it): the drawing tests did not run";

    const std::string command = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' /proc/" +
                                std::to_string(getpid()) + "/exe --gtest_filter='UiDrawn*' 2>&1";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr) << "cannot start: " << command;
    std::string report;
    std::array<char, 4096> chunk{};
    while (size_t n = std::fread(chunk.data(), 1, chunk.size(), child)) report.append(chunk.data(), n);
    const int status = pclose(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
    EXPECT_EQ(report.find("[  SKIPPED ]"), std::string::npos) << "the drawing tests must run under Xvfb:\n" << report;
    EXPECT_NE(report.find("[  PASSED  ]"), std::string::npos) << report;
}

}  // namespace
}  // namespace ui_test
