/*
 * Drives the remote configuration through its stages: defaults are set, a file standing in for the
 * server is fetched, and the fetched values become readable after activation. Calls return at once
 * and their callbacks run on the client's thread when Advance delivers them, so the helpers move
 * the clock before they look at a result. The tests also cover failed, throttled and cached
 * fetches. ConfigValue's reading of text as other types is tested apart, without a world.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "AnalyticsFixture.h"

namespace analytics_test {
namespace {

using namespace analytics;

// How one fetch ended, recorded on the client's thread.
struct Ending {
    std::mutex mutex;
    // Empty until the callback has run, which tells a fetch still under way from one that ended
    // badly.
    std::optional<TaskState> state;
    bool onMainThread = false;
    // Taken at construction, so an Ending has to be created on the test's thread.
    const std::thread::id main = std::this_thread::get_id();

    std::function<void(TaskState)> Callback() {
        // Captures `this`, so the Ending must outlive the fetch it records.
        return [this](TaskState s) {
            std::lock_guard lock(mutex);
            state = s;
            onMainThread = std::this_thread::get_id() == main;
        };
    }
};

class Remote : public AnalyticsFixture {
protected:
    RemoteConfig& rc() { return services().remoteConfig(); }
    // Fetches with `cacheExpiration` and waits the fetch latency out.
    std::optional<TaskState> Fetch(double cacheExpiration = 0) {
        Ending e;
        rc().FetchAsync(cacheExpiration, e.Callback());
        // A fetch ends between 0.099 s and 0.101 s with the default options, so this is just long
        // enough.
        Advance(0.101);
        // Also false when the callback never ran; the empty state returned below shows that case.
        EXPECT_FALSE(e.onMainThread);
        return e.state;
    }
    bool Activate() {
        std::optional<bool> activated;
        rc().ActivateAsync([&](bool a) { activated = a; });
        // Moves no time and serves only to deliver the callback, which writes to a local and so
        // must run before this method returns.
        Advance(0);
        return activated.value_or(false);
    }
};

TEST_F(Remote, FetchedValuesAreReadOnceActivatedAndDefaultsFillTheRest) {
    dir.Write(kRemoteConfigFileName, R"({"Adfor90Sec": true, "count": 12, "ratio": 0.5, "name": "blue"})");
    bool defaultsSet = false;
    rc().SetDefaultsAsync({{"name", std::string("red")}, {"other", true}, {"count", int64_t{3}}},
                          [&] { defaultsSet = true; });
    Advance(0);
    EXPECT_TRUE(defaultsSet);

    Ending e;
    rc().FetchAsync(0, e.Callback());
    // The status changes as soon as the request is made, before time moves.
    EXPECT_EQ(rc().Info().lastFetchStatus, LastFetchStatus::Pending);
    Advance(0.099);
    EXPECT_FALSE(e.state) << "completed before its latency";
    // Brings the total to 0.101 s, just past the latency.
    Advance(0.002);
    EXPECT_EQ(e.state, TaskState::Completed);
    EXPECT_FALSE(e.onMainThread);
    const ConfigInfo info = rc().Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Success);
    // Invalid is the reason reported when there was no failure.
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Invalid);
    EXPECT_EQ(info.fetchTimeMs, kStartUnixMs) << "the time of the request";
    EXPECT_EQ(rc().GetValue("Adfor90Sec").Source(), ValueSource::Static) << "not active yet";

    EXPECT_TRUE(Activate());
    EXPECT_FALSE(Activate()) << "nothing new to activate";
    struct Case {
        const char* key;
        ValueSource source;
        bool boolean;
        int64_t whole;
        const char* text;
    };
    // "name" and "count" have both a default and a fetched value, and the fetched one wins: "blue"
    // over "red", 12 over 3. "other" has only its default, and "missing" has neither. Reading
    // "ratio" as a whole number cuts 0.5 to 0, and 12 does not count as true.
    const Case cases[] = {
        {"Adfor90Sec", ValueSource::Remote, true, 0, "true"}, {"count", ValueSource::Remote, false, 12, "12"},
        {"ratio", ValueSource::Remote, false, 0, "0.5"},      {"name", ValueSource::Remote, false, 0, "blue"},
        {"other", ValueSource::Default, true, 0, "true"},     {"missing", ValueSource::Static, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const ConfigValue v = rc().GetValue(c.key);
        EXPECT_EQ(v.Source(), c.source);
        EXPECT_EQ(v.BooleanValue(), c.boolean);
        EXPECT_EQ(v.LongValue(), c.whole);
        EXPECT_EQ(v.StringValue(), c.text);
    }
}

TEST_F(Remote, AFailedFetchSaysWhyAndKeepsTheActiveValues) {
    dir.Write(kRemoteConfigFileName, R"({"Adfor90Sec": true})");
    // Puts a true value in force first; the cases below must each leave it there.
    ASSERT_EQ(Fetch(), TaskState::Completed);
    ASSERT_TRUE(Activate());
    struct Case {
        const char* file;     // nullptr: no file
        const char* logLine;  // the start of the one error line; nullptr: none
    };
    const Case cases[] = {
        {nullptr, nullptr},
        {R"({"Adfor90Sec": )", "remote_config.json: not valid JSON"},
        {"[true]", "remote_config.json: the top level must be an object, got a list"},
        {R"({"flags": [1, 2]})", "remote_config.json: flags: expected true, false, a number or text, got [1,2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // Removing the old file first lets the nullptr case meet a missing file.
        std::filesystem::remove(dir.path() / kRemoteConfigFileName);
        if (c.file) dir.Write(kRemoteConfigFileName, c.file);
        tw->log().Take();
        EXPECT_EQ(Fetch(), TaskState::Faulted);
        const ConfigInfo info = rc().Info();
        EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Error);
        const auto errors = LinesAt(engine::LogLevel::Error);
        if (!c.logLine) {
            EXPECT_TRUE(errors.empty()) << "a missing file is silent";
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].text.rfind(c.logLine, 0), 0u) << errors[0].text;
        }
        // A failed fetch leaves nothing waiting to be activated.
        EXPECT_FALSE(Activate());
        EXPECT_TRUE(rc().GetValue("Adfor90Sec").BooleanValue()) << "the active values stay";
    }
}

TEST_F(Remote, ServerFetchesPastTheLimitAreThrottledUntilTheWindowMovesOn) {
    // Allows 3 server fetches within 600 s; set before the services are first used.
    options.remoteConfig = {100, 3, 600};
    dir.Write(kRemoteConfigFileName, "{}");
    // Each turn takes 0.101 s plus 10 s, so the requests fall at 0, 10.101 and 20.202 s and the
    // loop ends at 30.303 s, with the limit reached.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Fetch(), TaskState::Completed) << i;
        Advance(10);
    }
    EXPECT_EQ(Fetch(), TaskState::Faulted);
    ConfigInfo info = rc().Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(info.throttledEndTimeMs, kStartUnixMs + 600 * 1000) << "when the first fetch leaves the window";
    // The last success is recent enough for a 10000 s expiration, so no server fetch is needed.
    EXPECT_EQ(Fetch(10000), TaskState::Completed) << "the cache is not throttled";

    // The two fetches above took 0.202 s, so this lands at about 600.2 s, when the first request
    // has left the window. Two counted requests remain; had the refused or the cached one counted
    // too, this fetch would be throttled.
    Advance(600 - 30.3);
    EXPECT_EQ(Fetch(), TaskState::Completed);
    EXPECT_EQ(rc().Info().lastFetchFailureReason, FetchFailureReason::Invalid);
}

TEST_F(Remote, AFetchWithinTheCacheExpirationAnswersWithoutTheServer) {
    dir.Write(kRemoteConfigFileName, R"({"name": "first"})");
    ASSERT_EQ(Fetch(), TaskState::Completed);
    ASSERT_TRUE(Activate());
    const int64_t firstFetch = rc().Info().fetchTimeMs;
    dir.Write(kRemoteConfigFileName, R"({"name": "second"})");
    Advance(30);
    // The stored result is about 30.1 s old, within the 60 s allowed, so the changed file is not
    // read.
    EXPECT_EQ(Fetch(60), TaskState::Completed);
    EXPECT_FALSE(Activate()) << "nothing was fetched";
    EXPECT_EQ(rc().Info().fetchTimeMs, firstFetch);
    // An expiration of 0 forces a new fetch, which picks up the second file.
    EXPECT_EQ(Fetch(0), TaskState::Completed);
    ASSERT_TRUE(Activate());
    EXPECT_EQ(rc().GetValue("name").StringValue(), "second");
}

TEST(ConfigValueText, ReadsAsTheTypeAskedFor) {
    struct Case {
        const char* text;
        bool boolean;
        int64_t whole;
        double number;
    };
    // Truth goes by particular words and "1", in either case for "TRUE", so "-7" is false although
    // it is not zero. "12.9" is cut to 12 as a whole number. "3 apples" gives 0, since a number
    // followed by other text is not accepted.
    const Case cases[] = {
        {"true", true, 0, 0},  {"TRUE", true, 0, 0},   {"1", true, 1, 1},     {"yes", true, 0, 0},
        {"on", true, 0, 0},    {"false", false, 0, 0}, {"0", false, 0, 0},    {"12.9", false, 12, 12.9},
        {"-7", false, -7, -7}, {"", false, 0, 0},      {"blue", false, 0, 0}, {"3 apples", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ConfigValue v(c.text, ValueSource::Remote);
        EXPECT_EQ(v.BooleanValue(), c.boolean);
        EXPECT_EQ(v.LongValue(), c.whole);
        EXPECT_DOUBLE_EQ(v.DoubleValue(), c.number);
    }
}

}  // namespace
}  // namespace analytics_test
