// Where no GL window opens the drawing tests skip; this runs them again under
// a virtual X server, and fails with the child's report.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "GlTestWindow.h"
#include "support/gl/XvfbRerun.h"

namespace ui_test {
namespace {

TEST(UiUnderXvfb, EveryDrawingTestPasses) {
    std::string whyNot;
    if (const auto direct = GlTestWindow::Open(64, 64, whyNot)) {
        const char* driver = SDL_GetCurrentVideoDriver();
        GTEST_SKIP() << "a GL window opens here (SDL video driver '" << (driver ? driver : "?")
                     << "'): the drawing tests ran directly";
    }
    if (!testing_support::XvfbRunIsInstalled())
        GTEST_SKIP() << "xvfb-run is missing (make deps installs it): the drawing tests did not run";

    const testing_support::ChildRun child = testing_support::RerunUnderXvfb("UiDrawn*");
    EXPECT_TRUE(child.ExitedCleanly()) << child.report;
    EXPECT_EQ(child.report.find("[  SKIPPED ]"), std::string::npos) << "the drawing tests must run under Xvfb:\n"
                                                                    << child.report;
    EXPECT_NE(child.report.find("[  PASSED  ]"), std::string::npos) << child.report;
}

}  // namespace
}  // namespace ui_test
