/*
 * Checks that an event logged through the client or the player statistics reaches two places: a
 * line of JSON in the event file and an in-memory list that a read empties. The tests log through
 * the fixture's services, then compare the file's lines with what TakeEvents returns. The
 * unwritable-file test builds an EventLog directly so that it can choose the path. The threaded
 * test reads while six writers are still logging, so it covers locking of both places.
 */
#include <gtest/gtest.h>

#include <thread>

#include "AnalyticsFixture.h"

namespace analytics_test {
namespace {

using namespace analytics;
using Json = nlohmann::json;

class Events : public AnalyticsFixture {};

TEST_F(Events, EachEventIsOneStampedLineInTheFileAndStaysInMemoryUntilRead) {
    services().client().LogEvent("ads_initializing");
    Advance(1.5);
    services().client().LogEvent("Interstitial ad paid 25000 USD.",
                                 {{"value", int64_t{25000}}, {"ratio", 0.5}, {"currency", std::string("USD")}});
    services().playerStats().Initialize();
    services().playerStats().AddProgressionEvent(ProgressionStatus::Start, "Free", 3);

    const std::vector<std::string> lines = dir.Lines(kEventFileName);
    ASSERT_EQ(lines.size(), 3u);
    // Compared as raw text, which also pins the field order and the lack of spaces; the clock has
    // not moved, so the stamp is the start instant.
    EXPECT_EQ(lines[0], R"({"t":1700000000000,"sdk":"analytics","name":"ads_initializing"})");
    // The stamp is 1700000000000 plus the 1.5 s advance, or 1500 ms. Parsing both sides makes
    // spacing and field order irrelevant.
    EXPECT_EQ(Json::parse(lines[1]),
              Json::parse(
                  R"({"t":1700000001500,"sdk":"analytics","name":"Interstitial ad paid 25000 USD.",
                              "params":{"value":25000,"ratio":0.5,"currency":"USD"}})"));
    EXPECT_EQ(Json::parse(lines[2])["sdk"], "progression");

    const std::vector<EventJson> events = services().TakeEvents();
    ASSERT_EQ(events.size(), 3u);
    // The event in memory must serialise to the same bytes as its line in the file.
    for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].dump(), lines[i]);
    EXPECT_TRUE(services().TakeEvents().empty()) << "read and cleared";
    services().client().LogEvent("later");
    ASSERT_EQ(services().TakeEvents().size(), 1u);
}

TEST_F(Events, AnotherRunAppendsToTheSameFile) {
    // The earlier line ends in a newline, so the appended event starts a line of its own.
    dir.Write(kEventFileName, "{\"t\":1,\"sdk\":\"analytics\",\"name\":\"earlier run\"}\n");
    services().client().LogEvent("this run");
    const std::vector<std::string> lines = dir.Lines(kEventFileName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Json::parse(lines[1])["name"], "this run");
    EXPECT_EQ(services().TakeEvents().size(), 1u) << "only this run's events are unread";
}

TEST_F(Events, AFileThatCannotBeWrittenGetsOneErrorAndEventsStayInMemory) {
    // A directory in the file's place makes the open itself fail.
    std::filesystem::create_directory(dir.path() / "folder.jsonl");
    struct Case {
        std::filesystem::path file;
        const char* problem;
    };
    const Case cases[] = {
        {dir.path() / "folder.jsonl", ": cannot be opened ("},
        {"/dev/full", ": cannot be written ("},  // opens, but every write fails
    };
    const adsdk::SdkClock clock(tw.clock(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // LinesAt only peeks at the log, so the previous case's error would be counted again
        // unless it is taken out here.
        tw->log().Take();
        EventLog events(c.file, tw->log(), clock);
        for (int i = 0; i < 3; ++i) events.Append({{"sdk", "analytics"}, {"name", i}});
        const auto errors = LinesAt(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // rfind with position 0 matches only at the start, so this is a prefix test.
        EXPECT_EQ(errors[0].text.rfind(c.file.string() + c.problem, 0), 0u) << errors[0].text;
        EXPECT_NE(errors[0].text.find("kept in memory only"), std::string::npos);
        EXPECT_EQ(events.Take().size(), 3u);
    }
}

TEST_F(Events, AnEventWithoutANameIsRefused) {
    services().client().LogEvent("");
    EXPECT_TRUE(services().TakeEvents().empty());
    ASSERT_EQ(LinesAt(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(LinesAt(engine::LogLevel::Error)[0].text, "analytics: an event without a name was dropped");
}

TEST_F(Events, ManyThreadsLoggingAtOnceLeaveWholeLines) {
    constexpr int kThreads = 6, kEach = 500;
    services().playerStats().Initialize();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < kEach; ++i) {
                // Odd turns use the client and even turns the player statistics, 250 of each per
                // thread, so two senders compete for one log.
                if (i % 2)
                    services().client().LogEvent("thread " + std::to_string(t));
                else
                    services().playerStats().AddAdEvent(AdAction::Show, AdType::Interstitial, "main", "p");
            }
        });
    }
    size_t taken = 0;
    while (taken < size_t{kThreads * kEach} / 2) taken += services().TakeEvents().size();  // reads race the writes
    for (auto& th : threads) th.join();
    taken += services().TakeEvents().size();
    EXPECT_EQ(taken, size_t{kThreads * kEach});
    const std::vector<std::string> lines = dir.Lines(kEventFileName);
    ASSERT_EQ(lines.size(), size_t{kThreads * kEach});
    for (const std::string& line : lines) ASSERT_TRUE(Json::accept(line)) << line;
}

}  // namespace
}  // namespace analytics_test
