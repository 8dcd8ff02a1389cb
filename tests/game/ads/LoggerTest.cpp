/*
 * Pins down the names sent to analytics: the fixed table of numbered events, the pattern they
 * share, free names and level events. Each test calls the logger's static functions directly, then
 * drains the analytics events and compares them with the log, because the two outputs differ in
 * prefix and only the log obeys the gate. The ads object is never built here, so the gate stays as
 * the fixture's reset leaves it, open, unless a test sets it.
 */
#include <gtest/gtest.h>

#include "MediationFixture.h"
#include "game/ads/Corvane_Logger.h"
#include "game/ads/Corvane_Logging.h"

namespace ads_test {
namespace {

using Corvane_Mediation::Corvane_AdmobEvents;
using Corvane_Mediation::Corvane_Logger;
using Corvane_Mediation::Corvane_Logging;

class LoggerTest : public MediationTest {};

struct NameCase {
    int value;
    const char* name;  // empty: no event
};

TEST_F(LoggerTest, EveryValueMapsToItsFixedNameOrToNothing) {
    // The samples include the gaps in the numbering, such as 74 to 76, 88 and 91, and values
    // beyond both ends, such as -1 and 95. The spellings Inventery and Inventory both occur and
    // are part of the fixed names, so correcting one would change the event.
    const NameCase cases[] = {
        {0, "CV_AdmobInitializing"},
        {1, "CV_AdmobInitialized"},
        {2, "CV_Admob_iAd_LoadRequest_H_Ecpm"},
        {4, "CV_Admob_iAd_LoadRequest_L_Ecpm"},
        {12, "CV_Admob_iAd_Displayed_M_Ecpm"},
        {14, "CV_Admob_iAd_NoInventery_H_Ecpm"},
        {20, "CV_Admob_iAd_Loaded_H_Ecpm"},
        {22, "CV_Admob_iAd_Loaded_L_Ecpm"},
        {23, "CV_Admob_AB_LoadRequest_H_Ecpm"},
        {30, "CV_Admob_AB_Loaded_M_Ecpm"},
        {37, "CV_Admob_AB_NoInventory_L_Ecpm"},
        {39, "CV_Admob_MB_LoadRequest_M_Ecpm"},
        {42, "CV_Admob_MB_ShowCall_M_Ecpm"},
        {51, "CV_Admob_MB_NoInventory_M_Ecpm"},
        {52, "CV_Admob_MB_NoInventory_L_Ecpm"},
        {53, "CV_Admob_rAd_LoadRequest_H_Ecpm"},
        {65, "CV_Admob_rAd_NoInventery_H_Ecpm"},
        {73, "CV_Admob_rAd_Loaded_L_Ecpm"},
        {74, ""},
        {75, ""},
        {76, ""},
        {77, "CV_Admob_riAd_LoadRequest_H_Ecpm"},
        {85, "CV_Admob_riAd_NoInventery_L_Ecpm"},
        {86, "CV_Admob_riAd_Displayed_H_Ecpm"},
        {87, "CV_Admob_riAd_Closed_H_Ecpm"},
        {88, ""},
        {89, "CV_Admob_riAd_Displayed_M_Ecpm"},
        {90, "CV_Admob_riAd_Closed_M_Ecpm"},
        {91, ""},
        {92, "CV_Admob_riAd_Displayed_L_Ecpm"},
        {93, "CV_Admob_riAd_Closed_L_Ecpm"},
        {94, ""},
        {95, ""},
        {-1, ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.value);
        // The cast lets the test pass numbers that have no named event; the logger has to ignore
        // them.
        Corvane_Logger::CV_LogSender(static_cast<Corvane_AdmobEvents>(c.value));
        const Names sent = TakeEvents();
        if (*c.name)
            EXPECT_EQ(sent, Names{c.name});
        else
            EXPECT_TRUE(sent.empty());
    }
}

TEST_F(LoggerTest, NamesFollowTheFormatActionTierRule) {
    // Every named value outside start-up reads CV_Admob_<format>_<action>_<H|M|L>_Ecpm.
    for (int value = 2; value <= 93; ++value) {
        // Gaps in the range give an empty optional and are skipped.
        auto name = Corvane_Logger::EventName(static_cast<Corvane_AdmobEvents>(value));
        if (!name) continue;
        SCOPED_TRACE(std::string(*name));
        EXPECT_EQ(name->substr(0, 9), "CV_Admob_");
        EXPECT_EQ(name->substr(name->size() - 5), "_Ecpm");
        // The tier is the character just before "_Ecpm". In "CV_Admob_iAd_Loaded_H_Ecpm", 26
        // characters long, the suffix starts at 21 and the tier is at 20.
        const char tier = (*name)[name->size() - 6];
        EXPECT_TRUE(tier == 'H' || tier == 'M' || tier == 'L');
    }
}

TEST_F(LoggerTest, TheGateDecidesTheDebugLineNeverTheEvent) {
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "gate closed" : "gate open");
        // True closes the gate, so the log checks below expect the negated value.
        Corvane_Admob::Logs = closed;
        tw.TakeLog();
        Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_Interstitial_Loaded_High_Ecpm);
        Corvane_Logging::Log("plain line");
        // Compared in both passes, so a closed gate must not hold back the event.
        EXPECT_EQ(TakeEvents(), Names{"CV_Admob_iAd_Loaded_H_Ecpm"});
        EXPECT_EQ(tw.LogContains("CV_ CV_Admob_iAd_Loaded_H_Ecpm"), !closed);
        EXPECT_EQ(tw.LogContains("plain line"), !closed);
    }
}

TEST_F(LoggerTest, FreeNamesGoOutUnchanged) {
    // Spaces and the full stop have to survive: the name is neither looked up nor cleaned.
    const std::string name = "Interstitial ad paid 12 USD.";
    Corvane_Logger::CV_LogEvent(name);
    EXPECT_EQ(TakeEvents(), Names{name});
    EXPECT_TRUE(tw.LogContains("CV_ " + name));
}

TEST_F(LoggerTest, LevelEventsCarryModeAndNumber) {
    struct Case {
        // A plain function pointer is enough, as the three operations are static and share one
        // signature.
        void (*op)(std::string, int);
        int level;
        const char* line;
        const char* event;
    };
    // Line and event are listed separately because they aren't the same text: the failure line
    // says Level_Number_3 where its event says Level_3. The -2 shows that the number is written as
    // given, without a range check.
    const Case cases[] = {
        {&Corvane_Logger::CV_MissionOrLevelStartedEventLog, 1, "CV_ LevelStarted_Free_Level_1",
         "CV_LevelStarted_Free_Level_1"},
        {&Corvane_Logger::CV_MissionOrLevelFailEventLog, 3, "CV_ LevelFail_Free_Level_Number_3",
         "CV_LevelFail_Free_Level_3"},
        {&Corvane_Logger::CV_MissionOrLevelCompletedEventLog, -2, "CV_ LevelComplete_Free_Level_-2",
         "CV_LevelComplete_Free_Level_-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Empties the log, so the comparison below sees the lines of this one call and also fails
        // on an extra line.
        tw.TakeLog();
        c.op("Free", c.level);
        EXPECT_EQ(TakeEvents(), Names{c.event});
        EXPECT_EQ(tw.LogTexts(), Names{c.line}) << "the event itself has no CV_ prefix in the log";
    }
}

}  // namespace
}  // namespace ads_test
