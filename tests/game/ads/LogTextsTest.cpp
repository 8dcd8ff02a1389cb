// The mediation's log lines write the SDKs' values as people read them: a
// reward amount as the SDK gives it, the remote configuration's stamps as a
// date-time rather than Unix milliseconds.

#include <gtest/gtest.h>

#include <regex>

#include "MediationFixture.h"
#include "game/ads/LogTexts.h"

namespace ads_test {
namespace {

using Corvane_Mediation::AmountText;
using Corvane_Mediation::DateTimeText;

TEST(LogTexts, AnAmountReadsAsTheSdkGaveIt) {
    struct Case {
        double amount;
        const char* text;
    };
    for (const Case c : {Case{10, "10"}, Case{2.5, "2.5"}, Case{0.1, "0.1"}, Case{0, "0"}, Case{1500, "1500"}})
        EXPECT_EQ(AmountText(c.amount), c.text);
}

TEST(LogTexts, AStampIsALocalDateTime) {
    const std::regex dateTime(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
    EXPECT_TRUE(std::regex_match(DateTimeText(1767225600000), dateTime)) << DateTimeText(1767225600000);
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
    const std::regex fetched(
        R"(Remote data loaded and ready \(last fetch time \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\)\.)");
    bool found = false;
    for (const std::string& line : rig.tw.LogTexts()) found = found || std::regex_match(line, fetched);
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
