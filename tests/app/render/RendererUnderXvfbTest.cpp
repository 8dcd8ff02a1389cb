// Without a display the drawing tests skip; this runs them again under a
// virtual X server, and fails with the child's report.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/gl/XvfbRerun.h"

namespace render_test {
namespace {

TEST(RendererUnderXvfb, EveryDrawingTestPasses) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) GTEST_SKIP() << "display " << display << " is present: the drawing tests ran directly";
    if (!testing_support::XvfbRunIsInstalled())
        GTEST_SKIP() << "xvfb-run is missing (make deps installs it): the drawing tests did not run";

    const testing_support::ChildRun child = testing_support::RerunUnderXvfb("Drawn*");
    EXPECT_TRUE(child.ExitedCleanly()) << child.report;
    EXPECT_EQ(child.report.find("no OpenGL on display"), std::string::npos)
        << "the drawing tests must draw under Xvfb:\n"
        << child.report;
    EXPECT_NE(child.report.find("[  PASSED  ]"), std::string::npos) << child.report;
}

}  // namespace
}  // namespace render_test
