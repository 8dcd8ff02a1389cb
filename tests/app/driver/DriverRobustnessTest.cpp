// Hostile or careless driver input: every line gets a reply and the run goes on,
// no command runs unbounded, and what went wrong at start-up can be read back.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/driver/Driver.h"
#include "engine/core/World.h"
#include "support/TempDir.h"

namespace app_test {
namespace {

using app::driver::Driver;
using app::driver::DriverOptions;
using Json = nlohmann::json;

// Offers an integer field, a float field and a method with an integer argument, so the tests can
// provoke a failed conversion on each of these routes. The registration below is what lets
// commands reach them by name.
class Gauge : public engine::Behaviour {
    PATROL_OBJECT(Gauge, engine::Behaviour);
    int count = 0;
    float speed = 1;
    void Add(int n) { count += n; }
};
PATROL_REFLECT(Gauge) {
    type.field("count", &Gauge::count);
    type.field("speed", &Gauge::speed);
    type.method("Add", &Gauge::Add);
}

void BuildGauges(engine::World& w) {
    w.CreateGameObject("Gauge").AddComponent<Gauge>();
}

// The scene is only registered here. A test that needs a Gauge object must send boot first; the
// ones about the log and prefs do without.
std::unique_ptr<Driver> MakeDriver(DriverOptions options = {}) {
    return std::make_unique<Driver>(std::move(options), [](app::driver::Session& s, app::driver::CommandTable&) {
        s.world().RegisterScene("Gauges", BuildGauges);
    });
}

// Parsing doubles as a check: a reply that isn't valid JSON throws, which fails the test.
Json Send(Driver& d, const std::string& line) {
    return Json::parse(d.Handle(line));
}

// Nested("a", 2, "1", "b") gives a[[1]]b. The brackets always balance, and an empty inner text
// leaves an empty innermost array, so the lines built with it are well-formed JSON and can be
// refused only for their depth.
std::string Nested(const std::string& before, int depth, const std::string& inner, const std::string& after) {
    return before + std::string(static_cast<size_t>(depth), '[') + inner +
           std::string(static_cast<size_t>(depth), ']') + after;
}

// Reads the log by command, the way a client of the driver would, rather than from the world
// directly.
std::vector<std::string> LogTexts(Driver& d) {
    std::vector<std::string> texts;
    const Json reply = Send(d, R"({"op":"log"})");
    for (const Json& line : reply["lines"]) texts.push_back(line["text"].get<std::string>());
    return texts;
}

bool AnyContains(const std::vector<std::string>& texts, const std::string& part) {
    for (const auto& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

TEST(DriverRobustness, BadLinesGetAnErrorReplyAndTheRunGoesOn) {
    auto driver = MakeDriver();
    ASSERT_TRUE(Send(*driver, R"({"op":"boot","scene":"Gauges"})")["ok"]);
    const std::string deep = "nested deeper than 64 levels";
    const struct {
        std::string line;
        std::string error;  // a part of the reply's error
    } cases[] = {
        {Nested(R"({"op":"set","component":"Gauge","field":"count","value":)", 70000, "1", "}"), deep},
        {Nested(R"({"op":"setstatic","class":"Time","field":"timeScale","value":)", 70000, "", "}"), deep},
        {Nested(R"({"op":"call","component":"Gauge","method":"Add","args":)", 70000, "", "}"), deep},
        {Nested(R"({"op":"set","component":"Gauge","field":"count","value":{"euler":)", 70000, "", "}}"), deep},
        {R"({"op":"time","x":1e400})", "number overflow"},
        {R"({"op":"set","component":"Gauge","field":"count","value":18446744073709551615})",
         "18446744073709551615 is too large for an integer"},
        {R"({"op":"set","component":"Gauge","field":"count","value":1e19})", "too large for an integer"},
        {R"({"op":"call","component":"Gauge","method":"Add","args":[-1e300]})",
         "Add argument 1: -1e+300 is too large for an integer"},
        {R"({"op":"set","component":"Gauge","field":"speed","value":1e300})", "too large for a float"},
        {R"({"op":"frames","count":1e19})", "count must be an integer"},
        {R"({"op":"config","frame_dt":1e-300})", "at least 0.0001"},
        {R"({"op":"input","axis":"Horizontal","value":1e300})", "value is too large for a float"},
        {R"({"op":"prefs","action":"set","key":"k","type":"float","value":-1e300})", "value is too large for a float"},
    };
    // All cases go to the same driver, so each one also shows that the bad lines before it left
    // the driver able to answer.
    for (const auto& c : cases) {
        // The nested lines hold more than 140000 characters; the first 80 are enough to tell the
        // cases apart.
        SCOPED_TRACE(c.line.substr(0, 80));
        const Json reply = Send(*driver, c.line);
        EXPECT_FALSE(reply["ok"].get<bool>());
        EXPECT_NE(reply["error"].get<std::string>().find(c.error), std::string::npos) << reply["error"];
    }
    // The count still has its initial value, so none of the refused sets and calls was applied,
    // not even in part or with a clamped number.
    EXPECT_EQ(Send(*driver, R"({"op":"get","component":"Gauge","field":"count"})")["value"], 0);
    EXPECT_TRUE(Send(*driver, R"({"op":"frames","count":1})")["ok"]);
}

TEST(DriverRobustness, EveryCommandEndsWhateverTheTimeSettings) {
    auto driver = MakeDriver();
    ASSERT_TRUE(Send(*driver, R"({"op":"boot","scene":"Gauges"})")["ok"]);
    EXPECT_TRUE(Send(*driver, R"({"op":"setstatic","class":"Time","field":"timeScale","value":1e30})")["ok"]);
    // An oversized time scale is accepted but limited, unlike the oversized field values above,
    // which are refused. The frames that follow must then finish with the largest scale there is.
    EXPECT_EQ(Send(*driver, R"({"op":"time"})")["timeScale"], engine::kMaxTimeScale);
    EXPECT_TRUE(Send(*driver, R"({"op":"frames","count":3})")["ok"]);

    EXPECT_TRUE(Send(*driver, R"({"op":"config","frame_dt":0.0001})")["ok"]);
    // At 0.0001 seconds a frame, a day is 864 million frames, far over the limit of ten million.
    // The half second below needs only 5000 and passes with the same settings.
    const Json tooLong = Send(*driver, R"({"op":"advance","seconds":86400})");
    EXPECT_FALSE(tooLong["ok"].get<bool>());
    EXPECT_NE(tooLong["error"].get<std::string>().find("more than 10000000"), std::string::npos) << tooLong;
    EXPECT_TRUE(Send(*driver, R"({"op":"advance","seconds":0.5})")["ok"]);
}

TEST(DriverRobustness, StartUpProblemsCanBeReadWithLog) {
    testing_support::TempDir dir;
    {
        // The unnamed stream closes at the end of the statement, so the file is on disk before the
        // driver starts. A folder can't be created beneath a regular file whatever the user's
        // rights, which makes the failure certain.
        std::ofstream(dir.path() / "file") << "a file where a folder should be";
        DriverOptions options;
        options.dataDir = dir.path() / "file" / "data";
        auto driver = MakeDriver(options);
        const auto lines = LogTexts(*driver);
        EXPECT_TRUE(AnyContains(lines, "driver: cannot create the data folder")) << testing::PrintToString(lines);
        EXPECT_TRUE(AnyContains(lines, "prefs: cannot open")) << testing::PrintToString(lines);
        // Prefs must still work within the session when the store couldn't be opened: a value that
        // is set can be read back.
        EXPECT_TRUE(Send(*driver, R"({"op":"prefs","action":"set","key":"k","type":"int","value":4})")["ok"]);
        EXPECT_EQ(Send(*driver, R"({"op":"prefs","action":"get","key":"k","type":"int"})")["value"], 4);
    }
    {
        // Here the folder is fine but the store's file has the wrong content, which takes a
        // different path from a file that can't be opened.
        std::ofstream(dir.path() / "prefs.sqlite") << "not a database";
        DriverOptions options;
        options.dataDir = dir.path();
        auto driver = MakeDriver(options);
        EXPECT_TRUE(AnyContains(LogTexts(*driver), "is unreadable"));
    }
}

TEST(DriverRobustness, AStopRequestEndsALongRunAndTheSession) {
    int polls = 0;
    DriverOptions options;
    // Answers no a hundred times and yes from then on, so the stop arrives after work has begun.
    // The counter is captured by reference and has to outlive the driver.
    options.stopRequested = [&polls] { return ++polls > 100; };
    auto driver = MakeDriver(options);
    std::istringstream in(R"({"op":"boot","scene":"Gauges"})"
                          "\n"
                          R"({"op":"frames","count":1000000})"
                          "\n"
                          R"({"op":"frames","count":1})"
                          "\n");
    std::ostringstream out;
    EXPECT_EQ(driver->Run(in, out), 0);
    std::vector<Json> replies;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) replies.push_back(Json::parse(line));
    // Boot and the interrupted run are answered; the third command is never carried out, since the
    // stop ends the session too.
    ASSERT_EQ(replies.size(), 2u) << out.str();
    EXPECT_TRUE(replies[1]["ok"]);
    // A million frames at 60 a second would be over 16000 seconds of game time, so a time under 10
    // shows the run was cut short, although its reply still says ok.
    EXPECT_LT(replies[1]["time"].get<double>(), 10.0);
}

}  // namespace
}  // namespace app_test
