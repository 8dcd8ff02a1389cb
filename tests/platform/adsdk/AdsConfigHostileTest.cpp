// ads.json that is valid text but hostile values: one error line, the defaults.

#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"
#include "platform/adsdk/AdsConfigFile.h"

namespace adsdk_test {
namespace {

using namespace adsdk;

class AdsConfigHostile : public AdsFixture {};

TEST_F(AdsConfigHostile, NumbersBeyondADoubleAndDeepNestingAreOneErrorLine) {
    // 1e400 is beyond the largest double, about 1.8e308. The third value sits in 4 objects and
    // adds 50 lists, 54 levels in all, so it passes the limit of 64 and fails on its type instead.
    const struct {
        std::string text;
        std::string error;  // a part of the one error line
    } cases[] = {
        {R"({"networks": {"main": {"banner": {"latency_ms": 1e400}}}})", "at networks.main.banner.latency_ms: "},
        {R"({"networks": )" + std::string(100000, '['), "nested deeper than 64 levels"},
        {R"({"networks": {"main": {"banner": {"fill": )" + std::string(50, '[') + std::string(50, ']') + "}}}}",
         "networks.main.banner.fill: expected true, false or \"neither\", got [[[["},
    };
    for (const auto& c : cases) {
        // The cut keeps a failure message readable when the text is 100,000 brackets long.
        SCOPED_TRACE(c.text.substr(0, 60));
        dir.Write("ads.json", c.text);
        EXPECT_EQ(LoadAdsConfig(dir.path(), tw->log()), AdsConfig{});
        const std::vector<std::string> errors = ErrorLines();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("ads.json: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        // An error may quote the bad value, but its length must not grow with the input.
        EXPECT_LT(errors[0].size(), 400u);
        // Empties the log so that the next case again counts one error.
        tw->log().Take();
    }
}

}  // namespace
}  // namespace adsdk_test
