// Without a display the drawing tests skip; this runs them in a child of
// their own executable under a virtual X server, and fails with its report.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace render_test {
namespace {

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

TEST(RendererUnderXvfb, EveryDrawingTestPasses) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) GTEST_SKIP() << "display " << display << " is present: the drawing tests ran directly";
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is missing (make deps installs it): the drawing tests did not run";

    const std::string command = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' /proc/" +
                                std::to_string(getpid()) + "/exe --gtest_filter='Drawn*' 2>&1";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr) << "cannot start: " << command;
    std::string report;
    std::array<char, 4096> chunk{};
    while (size_t n = std::fread(chunk.data(), 1, chunk.size(), child)) report.append(chunk.data(), n);
    const int status = pclose(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
    EXPECT_EQ(report.find("no OpenGL on display"), std::string::npos) << "the drawing tests must draw under Xvfb:\n"
                                                                      << report;
    EXPECT_NE(report.find("[  PASSED  ]"), std::string::npos) << report;
}

}  // namespace
}  // namespace render_test
