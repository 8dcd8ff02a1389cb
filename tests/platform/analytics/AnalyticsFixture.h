#pragma once
// A world on the virtual clock with the analytics services installed over a data
// directory of their own, the calendar starting at a known instant.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/AnalyticsServices.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace analytics_test {

inline constexpr int64_t kStartUnixMs = 1700000000000;

using testing_support::TempDir;

class AnalyticsFixture : public ::testing::Test {
protected:
    // Installed on first use, so a test can prepare the folder or options before.
    analytics::AnalyticsServices& services();
    // Moves the clock and delivers what is then due, without running a frame.
    void Advance(double seconds);
    std::vector<engine::LogLine> LinesAt(engine::LogLevel level);

    analytics::AnalyticsOptions options;
    TempDir dir;
    testing_support::TestWorld tw;

private:
    analytics::AnalyticsServices* services_ = nullptr;
};

}  // namespace analytics_test
