/*
 * Checks the commands that stand in for a player's hands and device: input feeds axes, keys and
 * the pointer, and device sets memory and network. Input is sent first and takes effect for the
 * game once a frame runs, so tests send, step frames and then read the input system or a click
 * counter. Device values are read back at once, with no boot or frame. The scene holds a single
 * button in a corner, which shows whether pointer positions are measured from the right edge.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "app/driver/Driver.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace app_driver_input_test {
namespace {

using app::driver::Driver;
using app::driver::DriverOptions;
using Json = nlohmann::json;

// A 200×100 button in the top-left corner of the screen.
class InputCommandsTest : public ::testing::Test {
protected:
    // Takes options so that a derived fixture can start the driver differently. Both lambdas keep
    // this; the inner one builds the scene at boot, after construction is over.
    explicit InputCommandsTest(DriverOptions options = {})
        : driver(options, [this](app::driver::Session& s, app::driver::CommandTable&) {
              s.world().RegisterScene("Corner", [this](engine::World& w) {
                  engine::RectTransform& canvas = engine::CreateUiObject(w, "Canvas");
                  canvas.gameObject().AddComponent<engine::Canvas>();
                  engine::RectTransform& rect = engine::CreateUiObject(w, "Corner", &canvas.transform());
                  // Both anchors and the pivot sit at the parent's top-left corner, in coordinates
                  // where y grows upwards. As the anchors coincide, the size delta is the full
                  // size: on a 1280x720 screen the button covers x 0 to 200 and y 620 to 720.
                  rect.SetAnchors({0, 1}, {0, 1});
                  rect.SetPivot({0, 1});
                  rect.SetSizeDelta({200, 100});
                  rect.gameObject().AddComponent<engine::Image>();
                  rect.gameObject().AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
              });
          }) {}

    Json Send(const Json& command) { return Json::parse(driver.Handle(command.dump())); }
    Json Ok(const Json& command) {
        Json reply = Send(command);
        EXPECT_TRUE(reply["ok"].get<bool>()) << command.dump() << " -> " << reply.dump();
        return reply;
    }
    void Frames(int n) { Ok({{"op", "frames"}, {"count", n}}); }
    // Looked up from the world on each use, like the device below, so no reference is kept across
    // commands.
    engine::InputSystem& input() { return engine::InputSystem::Of(driver.session().world()); }
    engine::Device& device() { return engine::Device::Of(driver.session().world()); }

    // Declared before the driver, so it is initialised first and destroyed last; the button's
    // listener writes to it.
    int clicks = 0;
    Driver driver;
};

TEST_F(InputCommandsTest, AxesAndKeysHoldUntilChangedAndTheGameReadsThem) {
    Ok({{"op", "boot"}});
    Ok({{"op", "input"}, {"axis", "Horizontal"}, {"value", 0.5}});
    // The value was sent once and must still be there after three frames.
    Frames(3);
    EXPECT_EQ(Ok({{"op", "callstatic"}, {"class", "Input"}, {"method", "GetAxis"}, {"args", {"Horizontal"}}})["value"],
              0.5);
    Ok({{"op", "input"}, {"axis", "Throttle"}, {"value", -1}});  // a new name defines a plain axis
    Ok({{"op", "input"}, {"axis", "Horizontal"}, {"value", 0}});
    Frames(1);
    EXPECT_EQ(input().GetAxis("Horizontal"), 0);
    EXPECT_EQ(input().GetAxis("Throttle"), -1);

    Ok({{"op", "input"}, {"key", "LeftShift"}, {"down", true}});
    Frames(1);
    // The press is read right after the frame that takes it in. Five frames later the key still
    // counts as held, with no further command.
    EXPECT_TRUE(input().GetKeyDown(engine::KeyCode::LeftShift));
    Frames(5);
    EXPECT_TRUE(input().GetKey(engine::KeyCode::LeftShift));
    Ok({{"op", "input"}, {"key", "LeftShift"}, {"down", false}});
    Frames(1);
    EXPECT_TRUE(input().GetKeyUp(engine::KeyCode::LeftShift));
}

TEST_F(InputCommandsTest, PointerPositionsAreTopLeftInTheReferenceScreenScaledToTheScreen) {
    struct Case {
        engine::Vector2 screen;
        double x, y;
        engine::Vector3 expected;
    };
    // Commands measure y down from the top of a 1280x720 reference, the game measures it up from
    // the bottom. So (100, 50) becomes (100, 720 - 50) = (100, 670), and on a screen twice as
    // large (200, 1340). The far corner (1280, 720) is still accepted.
    const Case cases[] = {
        {{1280, 720}, 0, 0, {0, 720, 0}},
        {{1280, 720}, 100, 50, {100, 670, 0}},
        {{1280, 720}, 1280, 720, {1280, 0, 0}},
        {{2560, 1440}, 100, 50, {200, 1340, 0}},
    };
    Ok({{"op", "boot"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " on " + std::to_string(c.screen.x));
        engine::UiSystem::Of(driver.session().world()).SetScreenSize(c.screen);
        // With down false and no press before it, this only moves the pointer.
        Ok({{"op", "input"}, {"pointer", {c.x, c.y}}, {"down", false}});
        Frames(1);
        EXPECT_EQ(input().mousePosition(), c.expected);
    }
}

TEST_F(InputCommandsTest, APressAndReleaseOnTheButtonClicksItADragAwayDoesNot) {
    Ok({{"op", "boot"}});
    Ok({{"op", "input"}, {"pointer", {100, 50}}, {"down", true}});
    Ok({{"op", "input"}, {"pointer", {100, 50}}, {"down", false}});  // in the same frame: still a press and a release
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(input().GetMouseButtonUp(0));

    Ok({{"op", "input"}, {"pointer", {100, 50}}, {"down", true}});
    Frames(1);
    EXPECT_TRUE(input().GetMouseButton(0));
    // Still held, so this is a drag from the button to a point outside it. The release there must
    // not count as a click.
    Ok({{"op", "input"}, {"pointer", {600, 400}}, {"down", true}});
    Frames(1);
    Ok({{"op", "input"}, {"pointer", {600, 400}}, {"down", false}});
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // Read from the top, 670 is 50 above the bottom edge, far from the button. A missing flip of y
    // would turn this into a click.
    Ok({{"op", "input"}, {"pointer", {100, 670}}, {"down", true}});  // where the button would be, bottom-left origin
    Ok({{"op", "input"}, {"pointer", {100, 670}}, {"down", false}});
    Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputCommandsTest, DeviceSetsMemoryAndNetworkTogetherOrNotAtAll) {
    // No boot in this test: the device exists as soon as the driver does.
    EXPECT_EQ(device().systemMemorySize(), 4096) << "the default start option";
    EXPECT_EQ(device().internetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Ok({{"op", "device"}, {"memory_mb", 512}});
    EXPECT_EQ(device().systemMemorySize(), 512);
    Ok({{"op", "device"}, {"network", "none"}});
    EXPECT_EQ(device().internetReachability(), engine::NetworkReachability::NotReachable);
    Ok({{"op", "device"}, {"memory_mb", 1024}, {"network", "carrier"}});
    EXPECT_EQ(device().systemMemorySize(), 1024);
    EXPECT_EQ(device().internetReachability(), engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // The memory value alone would be accepted; the bad network name refuses the whole command.
    // Both must be checked before either is applied.
    EXPECT_FALSE(Send({{"op", "device"}, {"memory_mb", 64}, {"network", "wifi"}})["ok"]);
    EXPECT_EQ(device().systemMemorySize(), 1024) << "a refused command changes nothing";
}

TEST_F(InputCommandsTest, BadArgumentsGetErrorsThatNameThem) {
    struct Case {
        Json command;
        std::string error;  // what the error starts with
    };
    const std::string oneOf = "input takes one of axis (with value), key (with down) or pointer (with down)";
    // The first two cases, no kind of input and two kinds at once, share one error. Key names must
    // match exactly, so space in lower case is refused, and so is None. A pointer with one
    // coordinate, text in place of numbers or a position off the screen is refused, not clamped.
    const Case cases[] = {
        {{{"op", "input"}}, oneOf},
        {{{"op", "input"}, {"axis", "Horizontal"}, {"value", 1}, {"key", "A"}, {"down", true}}, oneOf},
        {{{"op", "input"}, {"axis", 5}, {"value", 1}}, "axis must be a text"},
        {{{"op", "input"}, {"axis", ""}, {"value", 1}}, "axis must name an axis"},
        {{{"op", "input"}, {"axis", "Horizontal"}}, "missing argument value"},
        {{{"op", "input"}, {"axis", "Horizontal"}, {"value", "full"}}, "value must be a number"},
        {{{"op", "input"}, {"key", "Spacebar"}, {"down", true}}, "unknown key Spacebar (key names are like A"},
        {{{"op", "input"}, {"key", "None"}, {"down", true}}, "unknown key None"},
        {{{"op", "input"}, {"key", "space"}, {"down", true}}, "unknown key space"},
        {{{"op", "input"}, {"key", 32}, {"down", true}}, "key must be a text"},
        {{{"op", "input"}, {"key", "A"}}, "missing argument down"},
        {{{"op", "input"}, {"key", "A"}, {"down", 1}}, "down must be true or false"},
        {{{"op", "input"}, {"pointer", {1}}, {"down", true}}, "pointer must be [x, y], two numbers"},
        {{{"op", "input"}, {"pointer", "1,2"}, {"down", true}}, "pointer must be [x, y], two numbers"},
        {{{"op", "input"}, {"pointer", {"a", 2}}, {"down", true}}, "pointer must be [x, y], two numbers"},
        {{{"op", "input"}, {"pointer", {1300, 5}}, {"down", true}},
         "pointer [1300, 5] is outside the 1280x720 screen (top-left origin)"},
        {{{"op", "input"}, {"pointer", {5, -1}}, {"down", true}}, "pointer [5, -1] is outside"},
        {{{"op", "input"}, {"pointer", {5, 5}}}, "missing argument down"},
        {{{"op", "device"}}, "device takes memory_mb, network or both"},
        {{{"op", "device"}, {"network", "wifi"}}, "network must be none, carrier or lan, not wifi"},
        {{{"op", "device"}, {"network", 2}}, "network must be a text"},
        {{{"op", "device"}, {"memory_mb", "lots"}}, "memory_mb must be an integer"},
        {{{"op", "device"}, {"memory_mb", 1.5}}, "memory_mb must be an integer"},
        {{{"op", "device"}, {"memory_mb", -1}}, "memory_mb must be between 0 and 1048576, not -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.dump());
        const Json reply = Send(c.command);
        EXPECT_FALSE(reply["ok"].get<bool>());
        EXPECT_EQ(reply["error"].get<std::string>().rfind(c.error, 0), 0u) << reply["error"];
    }
    EXPECT_EQ(input().GetAxis("Horizontal"), 0) << "nothing was fed";
}

class InputCommandsStartTest : public InputCommandsTest {
protected:
    // Static, because it is called to build the argument of the base constructor, before the
    // fixture exists.
    static DriverOptions Options() {
        DriverOptions o;
        o.memoryMb = 2048;
        o.network = "carrier";
        return o;
    }
    InputCommandsStartTest() : InputCommandsTest(Options()) {}
};

TEST_F(InputCommandsStartTest, TheStartOptionsReachTheDeviceBeforeBoot) {
    // Read with no command sent, so the values can only come from the options.
    EXPECT_EQ(device().systemMemorySize(), 2048);
    EXPECT_EQ(device().internetReachability(), engine::NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST(InputCommandsStart, ABadNetworkOptionIsRefusedByName) {
    const auto dir = std::filesystem::temp_directory_path() / ("patrol-input-" + std::to_string(::getpid()));
    DriverOptions options;
    options.dataDir = dir;
    options.network = "wifi";
    // The driver must throw from its constructor. Reaching the line after it is a failure, and the
    // catch compares the whole message, which has the same wording as the device command's error.
    try {
        Driver driver(options, nullptr);
        ADD_FAILURE() << "a network of wifi was accepted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "network must be none, carrier or lan, not wifi");
    }
    // Runs whether or not the constructor got as far as creating the folder; removing a missing
    // path is no error.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app_driver_input_test
