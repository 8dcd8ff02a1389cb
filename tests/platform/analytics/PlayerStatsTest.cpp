/*
 * Checks the JSON that PlayerStats sends, the text of its enumerations, the warnings for refused
 * events and the settings that Initialize demands. The tests send through the fixture's services
 * and read the result back with OnlyEvent, which empties the list, so one event per read is
 * expected. Initialize has to come before an event is accepted. Settings have to be in the options
 * before the first call to stats(), because that call installs the services.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AnalyticsFixture.h"

namespace analytics_test {
namespace {

using namespace analytics;
using Json = nlohmann::json;

class Stats : public AnalyticsFixture {
protected:
    PlayerStats& stats() { return services().playerStats(); }
    // The one event sent since the last read, without its time stamp.
    Json OnlyEvent() {
        std::vector<EventJson> events = services().TakeEvents();
        // More or fewer than one event is recorded as a failure, and the null value returned then
        // makes the caller's comparison fail as well.
        if (events.size() != 1) {
            ADD_FAILURE() << events.size() << " events";
            return {};
        }
        // Going through text turns an EventJson into a Json, whose comparison ignores field order.
        Json e = Json::parse(events[0].dump());
        // The stamp is left out so that the expected texts need no times.
        e.erase("t");
        return e;
    }
};

TEST_F(Stats, EventsCarryExactlyTheFieldsTheDriverReports) {
    stats().Initialize();
    struct Case {
        std::function<void(PlayerStats&)> send;
        const char* json;
    };
    const Case cases[] = {
        {[](PlayerStats& s) { s.AddProgressionEvent(ProgressionStatus::Start, "challenge", 4); },
         R"({"sdk":"progression","status":"start","progression":"challenge","score":4})"},
        {[](PlayerStats& s) { s.AddProgressionEvent(ProgressionStatus::Complete, "Free", 1); },
         R"({"sdk":"progression","status":"complete","progression":"Free","score":1})"},
        {[](PlayerStats& s) { s.AddProgressionEvent(ProgressionStatus::Fail, "challenge", 12); },
         R"({"sdk":"progression","status":"fail","progression":"challenge","score":12})"},
        {[](PlayerStats& s) { s.AddAdEvent(AdAction::Show, AdType::Interstitial, "main", "main_interstitial"); },
         R"({"sdk":"ad","action":"show","type":"interstitial","network":"main","placement":"main_interstitial"})"},
        {[](PlayerStats& s) { s.AddAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, "main", "DoubleCoins"); },
         R"({"sdk":"ad","action":"reward_received","type":"rewarded_video","network":"main","placement":"DoubleCoins"})"},
        {[](PlayerStats& s) { s.AddErrorEvent(ErrorSeverity::Error, "Error at collision: boom"); },
         R"({"sdk":"error","severity":"error","message":"Error at collision: boom"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // OnlyEvent reads and clears after each send, so a case cannot see the event of the one
        // before.
        c.send(stats());
        EXPECT_EQ(OnlyEvent(), Json::parse(c.json));
    }
}

TEST_F(Stats, EveryEnumerationHasTheTextFormTheEventsCarry) {
    // Joins the names of the values from 0 up to `last`. This relies on the enumerators being
    // numbered from 0 without gaps and on `last` being the highest: an enumerator added after it
    // would go unchecked. With ProgressionStatus::Fail the loop visits 0, 1 and 2 and gives "start
    // complete fail".
    auto all = [](auto last, auto name) {
        std::string out;
        for (int i = 0; i <= static_cast<int>(last); ++i)
            out += std::string(i ? " " : "") + name(static_cast<decltype(last)>(i));
        return out;
    };
    EXPECT_EQ(all(ProgressionStatus::Fail, [](auto v) { return ToString(v); }), "start complete fail");
    EXPECT_EQ(all(AdAction::Loaded, [](auto v) { return ToString(v); }),
              "undefined clicked show failed_show reward_received request loaded");
    EXPECT_EQ(all(AdType::Banner, [](auto v) { return ToString(v); }),
              "undefined video rewarded_video playable interstitial offer_wall banner");
    EXPECT_EQ(all(ErrorSeverity::Critical, [](auto v) { return ToString(v); }),
              "undefined debug info warning error critical");
}

TEST_F(Stats, RefusedEventsAreDroppedWithALineNamingTheProblem) {
    struct Case {
        bool initialise;
        std::function<void(PlayerStats&)> send;
        const char* line;
    };
    // The order matters: the cases share one PlayerStats, so the case without Initialize has to
    // run before the others initialise it. The later cases each have one bad argument, so the
    // warning can name just that one.
    const Case cases[] = {
        {false, [](PlayerStats& s) { s.AddProgressionEvent(ProgressionStatus::Start, "Free", 1); },
         "PlayerStats: progression event dropped: Initialize has not been called"},
        {true, [](PlayerStats& s) { s.AddProgressionEvent(ProgressionStatus::Start, "", 1); },
         "PlayerStats: progression event dropped: the progression name is empty"},
        {true, [](PlayerStats& s) { s.AddAdEvent(AdAction::Undefined, AdType::Banner, "n", "p"); },
         "PlayerStats: ad event dropped: the ad action is undefined"},
        {true, [](PlayerStats& s) { s.AddAdEvent(AdAction::Clicked, AdType::Undefined, "n", "p"); },
         "PlayerStats: ad event dropped: the ad type is undefined"},
        {true, [](PlayerStats& s) { s.AddErrorEvent(ErrorSeverity::Undefined, "m"); },
         "PlayerStats: error event dropped: the severity is undefined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        if (c.initialise) stats().Initialize();
        // Comes after Initialize, so that neither its log line nor the previous case's warning is
        // counted below.
        tw->log().Take();
        c.send(stats());
        EXPECT_TRUE(services().TakeEvents().empty());
        const auto warnings = LinesAt(engine::LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].text, c.line);
    }
}

TEST_F(Stats, InitialisingNeedsBothKeysAndNeverLogsTheSecret) {
    // Has to precede stats(), since the services are installed with the options as they stand at
    // first use.
    options.playerStats = {"game-1234", "very-secret-5678"};
    stats().Initialize();
    EXPECT_TRUE(stats().initialized());
    const auto lines = tw.LogTexts();
    // Comparing the whole list shows that initialising wrote this one line, with the game key and
    // without the secret, and nothing else.
    ASSERT_EQ(lines, std::vector<std::string>{"PlayerStats: initialised for game key game-1234"});
    for (const auto& e : dir.Lines(kEventFileName)) EXPECT_EQ(e.find("very-secret"), std::string::npos);

    struct Case {
        PlayerStatsSettings settings;
        const char* error;
    };
    const Case cases[] = {
        {{"", "s"}, "PlayerStats: cannot initialise: the game key is empty in its settings"},
        {{"g", ""}, "PlayerStats: cannot initialise: the secret key is empty in its settings"},
    };
    // The fixture's services already hold their settings, so each case builds its own PlayerStats
    // over its own EventLog. Both log to the world's log, where LinesAt can find the error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const adsdk::SdkClock clock(tw.clock(), 0);
        EventLog events({}, tw->log(), clock);
        PlayerStats refused(events, tw->log(), c.settings);
        // Clears what came before, so the one error counted below comes from Initialize.
        tw->log().Take();
        refused.Initialize();
        EXPECT_FALSE(refused.initialized());
        ASSERT_EQ(LinesAt(engine::LogLevel::Error).size(), 1u);
        EXPECT_EQ(LinesAt(engine::LogLevel::Error)[0].text, c.error);
    }
}

}  // namespace
}  // namespace analytics_test
