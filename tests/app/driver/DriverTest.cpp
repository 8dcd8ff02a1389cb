/*
 * Drives the game through its JSON command interface and checks the replies, the state left behind
 * and the files on disk. The fixtures register small scenes in the driver's setup callback, and
 * those scenes are built once a boot command arrives. From then on time moves by frames and
 * advance commands, so tests can compare exact counts. A few tests reach past the replies into the
 * session's world for what commands do not show. The later tests run the read loop on string
 * streams, look at the data folder's lifetime, and start the real executable through a pipe.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/driver/Driver.h"
#include "engine/core/World.h"
#include "game/boot/PrefsManager.h"

namespace app_test {
namespace {

using app::driver::Driver;
using app::driver::DriverOptions;
using Json = nlohmann::json;

// A behaviour of the test scenes with fields and operations of each kind.
class Counter : public engine::Behaviour {
    PATROL_OBJECT(Counter, engine::Behaviour);
    int count = 0;
    float speed = 1.5f;
    std::string label = "counter";
    engine::Vector3 spot{1, 2, 3};
    engine::Ref<engine::GameObject> target;
    // Not registered for reflection, so commands cannot read it; the pause test gets at it through
    // a C++ pointer instead.
    std::vector<std::string> pauses;
    void Add(int n) { count += n; }
    int Twice(int n) const { return 2 * n; }
    void Aim(engine::Ref<engine::GameObject> t) { target = t; }
    // Runs the callback twice, so one call shows up as two log lines, and an empty function is
    // skipped rather than invoked, which would throw.
    void Later(std::function<void()> done) {
        if (done) done();
        if (done) done();
    }
    // Adds one per frame. A test that expects an exact count must therefore not run frames between
    // setting it and reading it.
    void Update() override { ++count; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused ? "pause" : "resume"); }
};

// The strings here are the names that get, set and call commands look up. Renaming one breaks the
// commands and the error texts expected below, even if the C++ member keeps its name.
PATROL_REFLECT(Counter) {
    type.field("count", &Counter::count);
    type.field("speed", &Counter::speed);
    type.field("label", &Counter::label);
    type.field("spot", &Counter::spot);
    type.field("target", &Counter::target);
    type.method("Add", &Counter::Add);
    type.method("Twice", &Counter::Twice);
    type.method("Aim", &Counter::Aim);
    type.method("Later", &Counter::Later);
}

// Creation order matters: the panel's Counter comes first and gets index 0, the car's gets index
// 1. Each label tells the tests which of the two they reached.
void BuildFirst(engine::World& w) {
    w.Construct([&] {
        auto& hud = w.CreateGameObject("HUD");
        auto& panel = w.CreateGameObject("Panel", &hud.transform());
        // Inactive from the start, to show that a lookup by path still finds such an object and
        // reports it as inactive.
        w.CreateGameObject("Hidden", &panel.transform()).SetActive(false);
        panel.AddComponent<Counter>()->label = "panel";
        auto& player = w.CreateGameObject("Car");
        player.SetTag("Player");
        player.AddComponent<Counter>()->label = "car";
    });
}

void BuildSecond(engine::World& w) {
    w.CreateGameObject("Second");
}

class DriverTest : public ::testing::Test {
protected:
    // The callback only registers the scenes; nothing is built here. First is registered first and
    // is the one the boot reply names, while Second waits for a load command.
    DriverTest()
        : driver(Options(), [](app::driver::Session& s, app::driver::CommandTable&) {
              s.world().RegisterScene("First", BuildFirst);
              s.world().RegisterScene("Second", BuildSecond);
          }) {}
    static DriverOptions Options() {
        DriverOptions o;
        o.seed = 3;
        return o;
    }
    // Takes the raw line, so tests can pass text that is not JSON at all. Parsing the reply throws
    // if the driver answers with anything but valid JSON, which fails the test.
    Json Send(const std::string& line) { return Json::parse(driver.Handle(line)); }
    Json Send(const Json& command) { return Send(command.dump()); }
    // For commands that must succeed. A refusal is recorded with both command and reply, but the
    // test goes on, since EXPECT does not return.
    Json Ok(const Json& command) {
        Json reply = Send(command);
        EXPECT_TRUE(reply["ok"].get<bool>()) << command.dump() << " -> " << reply.dump();
        return reply;
    }
    Driver driver;
};

TEST_F(DriverTest, NothingRunsUntilBootThenTimeMovesOnlyByCommands) {
    // The command is well formed, so the refusal comes from the missing boot alone.
    EXPECT_EQ(Send({{"op", "advance"}, {"seconds", 1}})["error"], "not booted: send {\"op\": \"boot\"} first");
    EXPECT_EQ(Ok({{"op", "boot"}})["scene"], "First");
    EXPECT_EQ(Ok({{"op", "time"}})["frame"], 0);
    Ok({{"op", "frames"}, {"count", 3}});
    Json t = Ok({{"op", "advance"}, {"seconds", 0.5}});
    // Three frames of 1/60 s and then half a second give 0.05 + 0.5 = 0.55 s.
    EXPECT_NEAR(t["time"].get<double>(), 3.0 / 60 + 0.5, 1e-6);
    // Longer frames change how many fit in a second: the next advance takes 10 frames instead of
    // 60.
    Ok({{"op", "config"}, {"frame_dt", 0.1}});
    Ok({{"op", "advance"}, {"seconds", 1}});
    const Json time = Ok({{"op", "time"}});
    // 3 single frames, 0.5 s at 1/60 s (30 frames) and 1 s at 0.1 s (10 frames) make 43. The fixed
    // step stays at 0.02 s although the frame length changed.
    EXPECT_EQ(time["frame"], 3 + 30 + 10);
    EXPECT_NEAR(time["fixedDelta"].get<double>(), 0.02, 1e-6);
    EXPECT_EQ(time["timeScale"], 1.0);
    // A scale of zero freezes scaled time but not the frames. The next second leaves the scaled
    // clock at 1.55 s, while the unscaled one moves from 1.55 s to 2.55 s.
    Ok({{"op", "setstatic"}, {"class", "Time"}, {"field", "timeScale"}, {"value", 0}});
    t = Ok({{"op", "advance"}, {"seconds", 1}});
    EXPECT_NEAR(t["time"].get<double>(), 3.0 / 60 + 1.5, 1e-4) << "scaled time stands still";
    EXPECT_NEAR(Ok({{"op", "time"}})["unscaled"].get<double>(), 3.0 / 60 + 2.5, 1e-4);
}

TEST_F(DriverTest, EveryBadLineGetsAnErrorReplyAndTheGameGoesOn) {
    Ok({{"op", "boot"}});
    struct Case {
        std::string line;
        std::string error;  // what the reply's error starts with
    };
    // Roughly ordered by how far a line gets: parsing, the op, its arguments, the target, then the
    // field, method or value. Texts that name a type, an index or a count are matched too, so 1e12
    // must be refused for not fitting 32 bits (the largest int is 2147483647) and not for its
    // type.
    const Case cases[] = {
        {"not json", "malformed JSON"},
        {"", "malformed JSON"},
        {"[1, 2]", "a command is a JSON object"},
        {R"({"seconds": 1})", "missing op"},
        {R"({"op": 7})", "missing op"},
        {R"({"op": "fly"})", "unknown op fly"},
        {R"({"op": "advance"})", "missing argument seconds"},
        {R"({"op": "advance", "seconds": "x"})", "seconds must be a number"},
        {R"({"op": "advance", "seconds": -1})", "seconds must not be negative"},
        {R"({"op": "frames", "count": 1.5})", "count must be an integer"},
        {R"({"op": "config", "frame_dt": 0})", "frame_dt must be in (0, 1] seconds"},
        {R"({"op": "find"})", "no target: give component, path or tag"},
        {R"({"op": "find", "path": "HUD/Nope"})", "no object at path HUD/Nope"},
        {R"({"op": "find", "tag": "Enemy"})", "no object with tag Enemy"},
        {R"({"op": "get", "component": "Nope", "field": "x"})", "unknown type Nope"},
        {R"({"op": "get", "component": "Counter", "index": 5, "field": "count"})",
         "no live component Counter at index 5"},
        {R"({"op": "get", "component": "Counter", "field": "nope"})", "Counter has no field nope"},
        {R"({"op": "get", "path": "HUD", "component": "Counter", "field": "count"})", "HUD has no component Counter"},
        {R"({"op": "set", "component": "Counter", "field": "count", "value": "many"})",
         "count: expected int, got text"},
        {R"({"op": "call", "component": "Counter", "method": "Add"})", "Add takes 1 argument, got 0"},
        {R"({"op": "call", "component": "Counter", "method": "Add", "args": ["x"]})",
         "Add argument 1: expected int, got text"},
        {R"({"op": "call", "component": "Counter", "method": "Later", "args": [5]})",
         "Later argument 1: a callback takes null or \"log\""},
        {R"({"op": "call", "component": "Counter", "method": "Aim", "args": [{"path": "Nowhere"}]})",
         "Aim argument 1: no object at path Nowhere"},
        {R"({"op": "call", "component": "Counter", "method": "Fly"})", "Counter has no operation Fly"},
        {R"({"op": "static", "class": "Time", "field": "nope"})", "Time has no static field nope"},
        {R"({"op": "setstatic", "class": "Time", "field": "frameCount", "value": 3})", "frameCount is read-only"},
        {R"({"op": "callstatic", "class": "PrefsManager", "method": "SetPlayerState", "args": [5]})",
         "SetPlayerState takes 2 arguments, got 1"},
        {R"({"op": "prefs", "action": "get", "key": "k", "type": "bool"})",
         "type must be int, float or string, not bool"},
        {R"({"op": "prefs", "action": "set", "key": "k", "type": "int", "value": 1e12})",
         "value does not fit a 32-bit int"},
        {R"({"op": "prefs", "action": "wipe", "key": "k"})", "action must be get, set, has, delete or keys, not wipe"},
        {R"({"op": "load", "scene": "Nowhere"})", "unknown scene Nowhere"},
        {R"({"op": "pause", "paused": "yes"})", "paused must be true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Json reply = Send(c.line);
        EXPECT_FALSE(reply["ok"].get<bool>());
        // rfind with position 0 can match only at the start, so this is a prefix test, and a reply
        // may add detail after the expected text.
        EXPECT_EQ(reply["error"].get<std::string>().rfind(c.error, 0), 0u) << reply["error"];
    }
    // The same driver has now refused every line above and must still run a frame.
    EXPECT_TRUE(Ok({{"op", "frames"}, {"count", 1}})["ok"]);
}

TEST_F(DriverTest, TargetsFieldsAndOperations) {
    Ok({{"op", "boot"}});
    // A path is the chain of object names from the root, joined by slashes.
    const Json panel = Ok({{"op", "find"}, {"path", "HUD/Panel"}});
    EXPECT_EQ(panel["object"], "HUD/Panel");
    EXPECT_EQ(panel["components"], (Json{"Transform", "Counter"}));
    // Braces around a single string make a one-element JSON array here, not a plain string, which
    // matches the list in the reply.
    EXPECT_EQ(panel["children"], (Json{"Hidden"}));
    const Json hidden = Ok({{"op", "find"}, {"path", "HUD/Panel/Hidden"}});
    EXPECT_EQ(hidden["active"], false);
    EXPECT_EQ(Ok({{"op", "find"}, {"tag", "Player"}})["name"], "Car");
    // Index 1 picks the second Counter. Commands below that give neither index nor path reach the
    // panel's, at index 0.
    EXPECT_EQ(Ok({{"op", "find"}, {"component", "Counter"}, {"index", 1}})["name"], "Car");

    // Combines a tag with a component name: the tag picks the object, the component picks what to
    // read on it.
    auto carField = [](const char* field) {
        return Json{{"op", "get"}, {"tag", "Player"}, {"component", "Counter"}, {"field", field}};
    };
    EXPECT_EQ(Ok(carField("label"))["value"], "car");
    EXPECT_EQ(Ok(carField("spot"))["value"], (Json{1.0, 2.0, 3.0}));
    // Counter does not register enabled itself, so this read has to find a field of its base type.
    EXPECT_EQ(Ok(carField("enabled"))["value"], true);
    EXPECT_EQ(Ok({{"op", "get"}, {"path", "Car"}, {"component", "Transform"}, {"field", "eulerAngles"}})["value"],
              (Json{0.0, 0.0, 0.0}));
    // A rotation is written as an object with an euler key, unlike eulerAngles, which is a bare
    // array of three numbers.
    EXPECT_EQ(Ok({{"op", "get"}, {"path", "Car"}, {"component", "Transform"}, {"field", "rotation"}})["value"],
              (Json{{"euler", {0.0, 0.0, 0.0}}}));

    Ok({{"op", "set"}, {"component", "Counter"}, {"field", "spot"}, {"value", {4, 5, 6}}});
    // 100 plus the 5 from Add gives 105. No frame runs in between, so Update adds nothing.
    Ok({{"op", "set"}, {"component", "Counter"}, {"field", "count"}, {"value", 100}});
    Ok({{"op", "call"}, {"component", "Counter"}, {"method", "Add"}, {"args", {5}}});
    EXPECT_EQ(Ok({{"op", "get"}, {"component", "Counter"}, {"field", "count"}})["value"], 105);
    EXPECT_EQ(Ok({{"op", "call"}, {"component", "Counter"}, {"method", "Twice"}, {"args", {21}}})["value"], 42);
    // Add returns void, and its reply leaves the value key out instead of sending null.
    EXPECT_FALSE(Ok({{"op", "call"}, {"component", "Counter"}, {"method", "Add"}, {"args", {1}}}).contains("value"));

    // The outermost braces are the argument list and the next pair is the one argument, an object
    // that names its target by path. With one level fewer, args would be that object itself.
    Ok({{"op", "call"}, {"component", "Counter"}, {"method", "Aim"}, {"args", {{{"path", "Car"}}}}});
    const Json target = Ok({{"op", "get"}, {"component", "Counter"}, {"field", "target"}})["value"];
    // A reference reads back as a description of its target. Car is a root object, so its path and
    // its name are the same text.
    EXPECT_EQ(target, (Json{{"object", "Car"}, {"name", "Car"}, {"active", true}, {"activeSelf", true}}));
    // Null clears the reference, and an empty reference reads back as null.
    Ok({{"op", "set"}, {"component", "Counter"}, {"field", "target"}, {"value", nullptr}});
    EXPECT_TRUE(Ok({{"op", "get"}, {"component", "Counter"}, {"field", "target"}})["value"].is_null());

    EXPECT_EQ(Ok({{"op", "count"}, {"component", "Counter"}})["count"], 2);
    // Counting by a base type includes the types derived from it: the scene's two Counters are
    // also its two Behaviours.
    EXPECT_EQ(Ok({{"op", "count"}, {"component", "Behaviour"}})["count"], 2);
}

TEST_F(DriverTest, CallbackArgumentsLogOrAreEmpty) {
    Ok({{"op", "boot"}});
    // Reads away whatever booting logged, so that the next log holds only lines from the
    // callbacks.
    Ok({{"op", "log"}});
    Ok({{"op", "call"}, {"component", "Counter"}, {"method", "Later"}, {"args", {"log"}}});
    Ok({{"op", "call"}, {"component", "Counter"}, {"method", "Later"}, {"args", {nullptr}}});
    const Json lines = Ok({{"op", "log"}})["lines"];
    // Both lines come from the first call, because Later runs its callback twice. The null
    // argument became an empty function and added none.
    EXPECT_EQ(lines, (Json{{{"level", "info"}, {"text", "driver callback"}},
                           {{"level", "info"}, {"text", "driver callback"}}}));
    EXPECT_EQ(Ok({{"op", "log"}})["lines"], Json::array()) << "only lines since the last log";
}

TEST_F(DriverTest, StaticsPrefsScenesAndPause) {
    Ok({{"op", "boot"}});
    // Sets the state of 5 through the game's own code; the getter on the next line then returns
    // that 5.
    Ok({{"op", "callstatic"}, {"class", "PrefsManager"}, {"method", "SetPlayerState"}, {"args", {5, 0}}});
    EXPECT_EQ(Ok({{"op", "callstatic"}, {"class", "PrefsManager"}, {"method", "GetLastJeepUnlock"}})["value"], 5);
    EXPECT_EQ(Ok({{"op", "static"}, {"class", "PrefsManager"}, {"field", "LoadInt"}})["value"], "LoadInt");

    // 0.25 has an exact binary form, so it survives the trip through a float and can be compared
    // with plain equality.
    Ok({{"op", "prefs"}, {"action", "set"}, {"key", "sounds"}, {"type", "float"}, {"value", 0.25}});
    Ok({{"op", "prefs"}, {"action", "set"}, {"key", "name"}, {"type", "string"}, {"value", "Ann"}});
    EXPECT_EQ(Ok({{"op", "prefs"}, {"action", "get"}, {"key", "sounds"}, {"type", "float"}})["value"], 0.25);
    EXPECT_EQ(Ok({{"op", "prefs"}, {"action", "get"}, {"key", "sounds"}, {"type", "int"}})["value"], 0)
        << "another type reads as the default";
    EXPECT_EQ(Ok({{"op", "prefs"}, {"action", "has"}, {"key", "name"}})["value"], true);
    Ok({{"op", "prefs"}, {"action", "delete"}, {"key", "name"}});
    // The prefs commands wrote only sounds and name, and name was deleted. The other two keys come
    // from the game's own preference code.
    EXPECT_EQ(Ok({{"op", "prefs"}, {"action", "keys"}})["keys"], (Json{"UnlockLastjeep", "player5", "sounds"}));

    Ok({{"op", "pause"}, {"paused", true}});
    Ok({{"op", "pause"}, {"paused", false}});
    // The recorded pauses are visible only from C++, so the test takes the component from the
    // world directly. Each pause command must reach it exactly once and in order.
    auto* counter = driver.session().world().FindObjectOfType<Counter>();
    EXPECT_EQ(counter->pauses, (std::vector<std::string>{"pause", "resume"}));

    Ok({{"op", "load"}, {"scene", "Second"}});
    EXPECT_EQ(Ok({{"op", "scene"}})["active"], "First") << "the load happens at the end of a frame";
    Ok({{"op", "frames"}, {"count", 1}});
    // One frame after the load, Second has replaced First: it is the active scene and the only one
    // loaded.
    EXPECT_EQ(Ok({{"op", "scene"}}), (Json{{"ok", true}, {"loaded", {"Second"}}, {"active", "Second"}}));
}

TEST(DriverRun, EndOfInputCommitsTheStoreAndQuitStopsReading) {
    // The process id keeps parallel runs apart. Clearing the folder first removes leftovers of a
    // run that had the same id and did not finish.
    const auto dir = std::filesystem::temp_directory_path() / ("patrol-driver-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    DriverOptions options;
    options.dataDir = dir;
    {
        // Without a setup callback there are no scenes, and none are needed: prefs commands work
        // before boot. The inner scope destroys the driver before the store is opened again, so
        // the checks below read what reached the disk.
        Driver d(options, nullptr);
        std::istringstream in(R"({"op":"prefs","action":"set","key":"COINSEARNED","type":"int","value":250})"
                              "\n"
                              R"({"op":"quit"})"
                              "\n"
                              R"({"op":"prefs","action":"set","key":"after","type":"int","value":1})"
                              "\n");
        std::ostringstream out;
        EXPECT_EQ(d.Run(in, out), 0);
        // Two replies for three input lines: quit is answered, and the line after it is neither
        // run nor answered.
        EXPECT_EQ(out.str(), "{\"ok\":true}\n{\"ok\":true}\n");
    }
    auto store = engine::PrefsStore::Open(dir / "prefs.sqlite");
    EXPECT_EQ(store->GetInt("COINSEARNED", 0), 250);
    EXPECT_FALSE(store->HasKey("after"));
    // Lets go of the store before its folder is deleted.
    store.reset();
    std::filesystem::remove_all(dir);
}

TEST(DriverRun, TheTemporaryDataFolderIsRemovedUnlessKept) {
    // Declared outside the scopes because the paths are checked after each driver has been
    // destroyed.
    std::filesystem::path removed, kept;
    {
        // With no data folder in the options the driver makes a temporary one, which exists while
        // the driver lives and goes with it.
        Driver d(DriverOptions{}, nullptr);
        removed = d.dataDir();
        EXPECT_TRUE(std::filesystem::exists(removed));
    }
    EXPECT_FALSE(std::filesystem::exists(removed));
    DriverOptions keep;
    keep.keepData = true;
    {
        Driver d(keep, nullptr);
        kept = d.dataDir();
    }
    // The store file is there although no command was sent. With keepData set, cleaning up is left
    // to the caller, here the test itself.
    EXPECT_TRUE(std::filesystem::exists(kept / "prefs.sqlite"));
    std::filesystem::remove_all(kept);
}

// The real executable: standard output carries replies only, one per line.
TEST(DriverProcess, StandardOutputHoldsOnlyOneReplyPerLine) {
    const std::string input =
        std::filesystem::temp_directory_path() / ("patrol-driver-in-" + std::to_string(::getpid()));
    {
        // The inner scope closes the stream, which flushes it, before the shell opens the file as
        // input.
        std::ofstream f(input);
        // Two lines that work without a boot, with two bad ones between them: text that is not
        // JSON, and an unknown static method. Each must still produce its own reply, in order.
        f << R"({"op":"time"})"
          << "\n"
          << "garbage\n"
          << R"({"op":"callstatic","class":"Time","method":"nope"})"
          << "\n"
          << R"({"op":"prefs","action":"keys"})"
          << "\n";
    }
    // The shell feeds the file to the driver and throws standard error away, so only standard
    // output is captured.
    const std::string command = std::string(PATROL_EXECUTABLE) + " --driver < " + input + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // A status of zero means a normal exit with code 0, though the input ended without a quit
    // command and two lines failed.
    EXPECT_EQ(::pclose(pipe), 0);
    std::filesystem::remove(input);
    std::istringstream lines(output);
    std::vector<Json> replies;
    // A stray log line on standard output would make the parse throw, or would raise the count
    // checked next.
    for (std::string line; std::getline(lines, line);) replies.push_back(Json::parse(line));
    // Asserted, not just expected, because the checks below index the vector.
    ASSERT_EQ(replies.size(), 4u) << output;
    EXPECT_TRUE(replies[0]["ok"]);
    EXPECT_FALSE(replies[1]["ok"]);
    EXPECT_FALSE(replies[2]["ok"]);
    EXPECT_TRUE(replies[3]["ok"]);
}

}  // namespace
}  // namespace app_test

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app_test {
namespace {

// Builds one button that works and one that cannot be pressed. The Counter sits on the canvas,
// apart from the button, so a changed count shows that the click went through the bound call.
void BuildMenu(engine::World& w) {
    w.Construct([&] {
        engine::GameObject& canvas = engine::CreateUiObject(w, "Canvas", nullptr).gameObject();
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& play = engine::CreateUiObject(w, "Play", &canvas.transform()).gameObject();
        play.AddComponent<engine::Image>()->SetFillAmount(0.5f);
        auto* button = play.AddComponent<engine::Button>();
        auto* counter = canvas.AddComponent<Counter>();
        // The call is stored as data: a target, the registered method name Add and the argument
        // 10. It depends on Add being in Counter's reflection list, as commands do.
        button->onClick.AddBoundCall({engine::Ref<engine::Object>(counter), "", "Add", engine::Value(10)});
        engine::GameObject& label = engine::CreateUiObject(w, "Label", &play.transform()).gameObject();
        label.AddComponent<engine::Text>()->SetText("PLAY");
        engine::GameObject& locked = engine::CreateUiObject(w, "Locked", &canvas.transform()).gameObject();
        locked.AddComponent<engine::Image>();
        locked.AddComponent<engine::Button>()->SetInteractable(false);
    });
}

class DriverUiTest : public ::testing::Test {
protected:
    DriverUiTest()
        : driver(DriverOptions{}, [](app::driver::Session& s, app::driver::CommandTable&) {
              s.world().RegisterScene("Menu", BuildMenu);
          }) {}
    // Does not check ok, since several tests here expect a refusal and read the error.
    Json Send(const Json& command) { return Json::parse(driver.Handle(command.dump())); }
    Driver driver;
};

TEST_F(DriverUiTest, ClickRunsTheBoundCallOrSaysWhyNot) {
    Send({{"op", "boot"}});
    EXPECT_TRUE(Send({{"op", "click"}, {"path", "Canvas/Play"}})["ok"]);
    // 0 plus the bound argument 10. The call ran within the click command itself, with no frame
    // needed.
    EXPECT_EQ(Send({{"op", "get"}, {"component", "Counter"}, {"field", "count"}})["value"], 10);
    const Json locked = Send({{"op", "click"}, {"path", "Canvas/Locked"}});
    EXPECT_FALSE(locked["ok"]);
    EXPECT_NE(locked["error"].get<std::string>().find("not interactable"), std::string::npos) << locked;
    // GameObject is accepted in place of a component name, which makes the object's own methods
    // and fields reachable by commands.
    EXPECT_TRUE(Send({{"op", "call"},
                      {"path", "Canvas/Play"},
                      {"component", "GameObject"},
                      {"method", "SetActive"},
                      {"args", {false}}})["ok"]);
    EXPECT_EQ(
        Send({{"op", "get"}, {"path", "Canvas/Play"}, {"component", "GameObject"}, {"field", "activeSelf"}})["value"],
        false);
    // The same button that took a click above is now refused, because its object is inactive.
    const Json inactive = Send({{"op", "click"}, {"path", "Canvas/Play"}});
    EXPECT_FALSE(inactive["ok"]);
    EXPECT_NE(inactive["error"].get<std::string>().find("inactive"), std::string::npos) << inactive;
}

TEST_F(DriverUiTest, ReferencesAndTheUiCommandCarryWidgetState) {
    Send({{"op", "boot"}});
    const Json play = Send({{"op", "find"}, {"path", "Canvas/Play"}});
    // The find reply gathers state from several components: fill comes from the Image,
    // interactable from the Button.
    EXPECT_EQ(play["fill"], 0.5);
    EXPECT_EQ(play["interactable"], true);
    EXPECT_EQ(play["enabled"], true);
    const Json ui = Send({{"op", "ui"}, {"path", "Canvas/Play/Label"}});
    // The label has one widget and no children, so exactly one element is listed. The assert
    // guards the indexing below.
    ASSERT_EQ(ui["elements"].size(), 1u) << ui;
    EXPECT_EQ(ui["elements"][0]["type"], "Text");
    EXPECT_EQ(ui["elements"][0]["text"], "PLAY");
}

}  // namespace
}  // namespace app_test

#include "platform/adsdk/AdsPlatform.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/analytics/AnalyticsServices.h"

namespace app_test {
namespace {

class DriverAdsTest : public ::testing::Test {
protected:
    DriverAdsTest()
        : driver(DriverOptions{}, [](app::driver::Session& s, app::driver::CommandTable&) {
              s.world().RegisterScene("Empty", [](engine::World&) {});
          }) {
        // Booted here, so tests start with a running world. The scene is empty because these
        // commands work on the ad and analytics services, not on scene objects.
        Send({{"op", "boot"}});
    }
    Json Send(const Json& command) { return Json::parse(driver.Handle(command.dump())); }
    Driver driver;
};

TEST_F(DriverAdsTest, ConfiguresTheNetworksAndRefusesWhatTheyDoNotHave) {
    // An accepted setting first, so the refusals below come from their own arguments and not from
    // the op.
    EXPECT_TRUE(Send(
        {{"op", "ads"}, {"network", "main"}, {"format", "interstitial"}, {"fill", false}, {"latency_ms", 50}})["ok"]);
    struct Case {
        Json command;
        const char* error;
    };
    const Case cases[] = {
        {{{"op", "ads"}, {"network", "third"}, {"format", "banner"}}, "network must be main or second, not third"},
        {{{"op", "ads"}, {"network", "main"}, {"format", "video"}}, "format must be interstitial, rewarded"},
        {{{"op", "ads"}, {"network", "main"}, {"format", "banner"}, {"latency_ms", -5}},
         "latency_ms must be between 0 and 600000"},
        {{{"op", "ads"}, {"network", "main"}, {"format", "banner"}, {"fill", "yes"}}, "fill must be true or false"},
        {{{"op", "ad"}, {"action", "close"}}, ""},  // nothing on screen: the SDK says why
        {{{"op", "ad"}, {"action", "dance"}}, "action must be close, complete, skip or click, not dance"},
    };
    for (const Case& c : cases) {
        const Json reply = Send(c.command);
        EXPECT_FALSE(reply["ok"]) << c.command;
        EXPECT_EQ(reply["error"].get<std::string>().rfind(c.error, 0), 0u) << reply;
    }
}

TEST_F(DriverAdsTest, AShownInterstitialIsOnScreenUntilThePlayerClosesIt) {
    // The baseline: nothing covers the screen and no banner is listed.
    EXPECT_EQ(Send({{"op", "adscreen"}}), (Json{{"ok", true}, {"fullscreen", nullptr}, {"banners", Json::array()}}));
    auto& ads = adsdk::AdsPlatform::Of(driver.session().world());
    std::shared_ptr<adsdk::InterstitialAd> loaded;
    // Loads the way game code would, straight through the SDK. The callback writes to a local by
    // reference, so that local has to outlive the load.
    adsdk::InterstitialAd::Load(
        ads.sdk(), ads.sdk().ids().interstitial, {},
        [&](std::shared_ptr<adsdk::InterstitialAd> ad, std::optional<adsdk::AdError>) { loaded = std::move(ad); });
    // The answer arrives as driver time passes. Half a second is 30 frames at the default frame
    // length.
    Send({{"op", "advance"}, {"seconds", 0.5}});
    ASSERT_TRUE(loaded) << "filled after the default latency";
    loaded->Show();
    // One frame runs between showing the ad and looking at the screen, and another between closing
    // it and the last check.
    Send({{"op", "frames"}, {"count", 1}});
    const Json screen = Send({{"op", "adscreen"}});
    EXPECT_EQ(screen["fullscreen"]["network"], "main");
    EXPECT_EQ(screen["fullscreen"]["format"], "interstitial");
    EXPECT_EQ(screen["fullscreen"]["placement"], "test/interstitial");
    EXPECT_TRUE(Send({{"op", "ad"}, {"action", "complete"}})["ok"]);
    Send({{"op", "frames"}, {"count", 1}});
    EXPECT_TRUE(Send({{"op", "adscreen"}})["fullscreen"].is_null());
}

TEST_F(DriverAdsTest, EventsAreReadOnce) {
    analytics::AnalyticsServices::Of(driver.session().world()).client().LogEvent("level_start");
    // Reading also empties the list, so the second read returns an empty array and not the same
    // event again.
    EXPECT_EQ(Send({{"op", "events"}})["events"], (Json{{{"sdk", "analytics"}, {"name", "level_start"}}}));
    EXPECT_EQ(Send({{"op", "events"}})["events"], Json::array());
}

}  // namespace
}  // namespace app_test
