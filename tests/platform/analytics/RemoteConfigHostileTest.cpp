// Server documents that are valid text but hostile values fail the fetch with one
// error line, on the client's own thread, and leave the active values alone.

#include <gtest/gtest.h>

#include <string>

#include "AnalyticsFixture.h"

namespace analytics_test {
namespace {

using namespace analytics;

class RemoteHostile : public AnalyticsFixture {
protected:
    std::optional<TaskState> Fetch() {
        std::optional<TaskState> state;
        services().remoteConfig().FetchAsync(0, [&](TaskState s) { state = s; });
        Advance(0.101);
        return state;
    }
};

TEST_F(RemoteHostile, NumbersBeyondADoubleAndDeepNestingAreOneErrorLine) {
    const std::string deep(100000, '[');
    const struct {
        std::string file;
        std::string error;  // a part of the one error line
    } cases[] = {
        {R"({"ADSSwitch": 1e400})", "at ADSSwitch: "},
        {R"({"ADSSwitch": )" + deep, "nested deeper than 64 levels"},
        {R"({"flags": )" + std::string(40, '[') + "1" + std::string(40, ']') + "}",
         "flags: expected true, false, a number or text, got [[[["},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.substr(0, 60));
        dir.Write(kRemoteConfigFileName, c.file);
        tw->log().Take();
        EXPECT_EQ(Fetch(), TaskState::Faulted);
        const auto errors = LinesAt(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].text.rfind("remote_config.json: ", 0), 0u) << errors[0].text;
        EXPECT_NE(errors[0].text.find(c.error), std::string::npos) << errors[0].text;
        EXPECT_LT(errors[0].text.size(), 400u);
    }
}

}  // namespace
}  // namespace analytics_test
