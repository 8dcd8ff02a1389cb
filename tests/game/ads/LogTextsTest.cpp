// The mediation's log lines write the SDKs' values as people read them: a
// reward amount as the SDK gives it, the remote configuration's stamps as a
// date-time rather than Unix milliseconds.

#include <gtest/gtest.h>

#include <cctype>
#include <string_view>

#include "MediationFixture.h"
#include "game/ads/LogTexts.h"

namespace ads_test {
namespace {

using Corvane_Mediation::AmountText;
using Corvane_Mediation::DateTimeText;

// "YYYY-MM-DD hh:mm:ss" (std::regex trips GCC 12's warnings in the sanitized build).
bool IsDateTime(std::string_view text) {
    constexpr std::string_view shape = "dddd-dd-dd dd:dd:dd";
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
    return true;
}

// The fetch line with a date-time for its stamp.
bool IsFetchLine(std::string_view line) {
    constexpr std::string_view head = "Remote data loaded and ready (last fetch time ";
    constexpr std::string_view tail = ").";
    return line.size() > head.size() + tail.size() && line.starts_with(head) && line.ends_with(tail) &&
           IsDateTime(line.substr(head.size(), line.size() - head.size() - tail.size()));
}

TEST(LogTexts, AnAmountReadsAsTheSdkGaveIt) {
    struct Case {
        double amount;
        const char* text;
    };
    for (const Case c : {Case{10, "10"}, Case{2.5, "2.5"}, Case{0.1, "0.1"}, Case{0, "0"}, Case{1500, "1500"}})
        EXPECT_EQ(AmountText(c.amount), c.text);
}

TEST(LogTexts, AStampIsALocalDateTime) {
    EXPECT_TRUE(IsDateTime(DateTimeText(1767225600000))) << DateTimeText(1767225600000);
    EXPECT_EQ(DateTimeText(1767225600000 + 61000).substr(17), DateTimeText(1767225600000 + 1000).substr(17))
        << "a minute later, the same seconds";
    EXPECT_NE(DateTimeText(1767225600000), DateTimeText(1767225600000 + 3600000));
}

TEST(MediationLogLines, TheRewardedVideosLineNamesTheAmountAsGivenAndTheFetchLineADateTime) {
    DataDir dir;
    dir.Write("remote_config.json", R"({"Adfor90Sec": false})");
    auto options = MediationRig::PumpedAnalytics();
    options.dataDirectory = dir.path();
    MediationRig rig({{}, adsdk::Delivery::Pumped}, options);
    rig.Started();
    rig.Settle(1);
    bool found = false;
    for (const std::string& line : rig.tw.LogTexts()) found = found || IsFetchLine(line);
    EXPECT_TRUE(found) << "a date-time, not Unix milliseconds";

    ASSERT_TRUE(rig.admob->checkRewardAD());
    rig.admob->showRewardVideo({});
    rig.Settle(0.1);
    rig.Act(adsdk::PlayerAction::Complete);
    EXPECT_EQ(rig.LinesWith("Rewarded ad granted a reward: 10 coins"), 1u);
    EXPECT_EQ(rig.LinesWith(".000000"), 0u);
}

}  // namespace
}  // namespace ads_test
