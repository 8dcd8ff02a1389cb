/*
 * Feeds raw input into the InputSystem of a test world, steps frames, and checks what the static
 * Input reads report. Fed changes wait until the next step, which publishes them together, so the
 * tests follow the order feed, step, read. Covered are presses and releases, axes eased from keys,
 * directly fed axes, pointer motion, and reads through reflection or with no world at all. The
 * expected axis values rest on frames of 1/60 s and the default axis settings.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "support/TestWorld.h"

namespace input_test {
namespace {

using engine::Input;
using engine::InputSystem;
using engine::KeyCode;
using engine::Vector2;

class InputTest : public ::testing::Test {
protected:
    // Looked up from the world on each call. The static reads name no world, so tw has to be alive
    // while they run.
    InputSystem& input() { return InputSystem::Of(tw.world()); }
    testing_support::TestWorld tw;
};

// Every two-state input shares one contract; each kind is fed and read its own way.
struct ButtonKind {
    const char* name;
    // Changes the raw state only; the three reads below see it after a step.
    std::function<void(InputSystem&, bool)> feed;
    std::function<bool()> held, down, up;
};

TEST_F(InputTest, EveryButtonReadsDownInOneFrameAndUpInOneFrame) {
    // The pointer is read back as mouse button 0. The last kind feeds the Space key but reads the
    // button "Jump", so it leans on the default axis setup.
    const ButtonKind kinds[] = {
        {"key", [](InputSystem& i, bool on) { i.SetKey(KeyCode::E, on); }, [] { return Input::GetKey(KeyCode::E); },
         [] { return Input::GetKeyDown(KeyCode::E); }, [] { return Input::GetKeyUp(KeyCode::E); }},
        {"mouse button", [](InputSystem& i, bool on) { i.SetMouseButton(1, on); },
         [] { return Input::GetMouseButton(1); }, [] { return Input::GetMouseButtonDown(1); },
         [] { return Input::GetMouseButtonUp(1); }},
        {"pointer",
         [](InputSystem& i, bool on) {
             // The position stays the same, so only the pressed state changes.
             i.SetPointer({10, 10}, on);
         },
         [] { return Input::GetMouseButton(0); }, [] { return Input::GetMouseButtonDown(0); },
         [] { return Input::GetMouseButtonUp(0); }},
        {"virtual button", [](InputSystem& i, bool on) { i.SetVirtualButton("Brake", on); },
         [] { return Input::GetButton("Brake"); }, [] { return Input::GetButtonDown("Brake"); },
         [] { return Input::GetButtonUp("Brake"); }},
        {"axis key as button", [](InputSystem& i, bool on) { i.SetKey(KeyCode::Space, on); },
         [] { return Input::GetButton("Jump"); }, [] { return Input::GetButtonDown("Jump"); },
         [] { return Input::GetButtonUp("Jump"); }},
    };
    struct Frame {
        // All of these are applied before a single step, so two entries are two changes within one
        // frame.
        std::vector<bool> feeds;  // before the frame, in order
        bool held, down, up;
    };
    struct Sequence {
        const char* what;
        std::vector<Frame> frames;
    };
    // A tap of {true, false} must not be lost: that frame reads held, down and up at once, and the
    // next reads nothing. With {false, true} on a held button the same three are set, but held
    // stays on afterwards.
    const Sequence sequences[] = {
        {"press, hold, release",
         {{{true}, 1, 1, 0}, {{}, 1, 0, 0}, {{true}, 1, 0, 0}, {{false}, 0, 0, 1}, {{}, 0, 0, 0}}},
        {"tap between two frames", {{{true, false}, 1, 1, 1}, {{}, 0, 0, 0}}},
        {"release and press again between frames", {{{true}, 1, 1, 0}, {{false, true}, 1, 1, 1}, {{}, 1, 0, 0}}},
        {"release of something never pressed", {{{false}, 0, 0, 0}}},
    };
    for (const ButtonKind& kind : kinds)
        for (const Sequence& seq : sequences) {
            SCOPED_TRACE(testing::Message() << kind.name << ": " << seq.what);
            // All 20 pairings of kind and sequence share one input system. The first step
            // publishes the release and its up edge, the second clears that edge.
            input().ReleaseAll();
            tw.Step(2);
            for (size_t f = 0; f < seq.frames.size(); ++f) {
                const Frame& frame = seq.frames[f];
                for (bool on : frame.feeds) kind.feed(input(), on);
                tw.Step(1);
                EXPECT_EQ(kind.held(), frame.held) << "frame " << f;
                EXPECT_EQ(kind.down(), frame.down) << "frame " << f;
                EXPECT_EQ(kind.up(), frame.up) << "frame " << f;
            }
        }
}

TEST_F(InputTest, FedStateIsSeenFromTheNextFrameOnly) {
    input().SetKey(KeyCode::W, true);
    input().SetAxis("Camera X", 0.5f);
    // Still the old state, since no frame has started since the feeding.
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::GetAxis("Camera X"), 0);
    tw.Step(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    // Exactly 0.5 after one frame: a directly fed axis is not eased the way keys are.
    EXPECT_EQ(Input::GetAxis("Camera X"), 0.5f);
}

TEST_F(InputTest, KeysDriveHorizontalAndVerticalRawAtOnceAndEasedOverTime) {
    struct Case {
        const char* what;
        std::vector<KeyCode> keys;
        const char* axis;
        int frames;
        float raw, eased;  // after `frames` frames of 1/60 s
    };
    // Keys move the eased value by 3 per second, or 0.05 a frame: 5 frames give 0.25 and 10 give
    // 0.5. After 30 frames it would be 1.5, but it stops at 1.
    const Case cases[] = {
        {"D for a sixth of a second", {KeyCode::D}, "Horizontal", 10, 1, 0.5f},
        {"D long enough", {KeyCode::D}, "Horizontal", 30, 1, 1},
        {"left arrow", {KeyCode::LeftArrow}, "Horizontal", 10, -1, -0.5f},
        {"A and D cancel", {KeyCode::A, KeyCode::D}, "Horizontal", 10, 0, 0},
        {"W", {KeyCode::W}, "Vertical", 5, 1, 0.25f},
        {"down arrow", {KeyCode::DownArrow}, "Vertical", 30, -1, -1},
        {"S is not horizontal", {KeyCode::S}, "Horizontal", 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input().ReleaseAll();
        // Falling from 1 to 0 at 0.05 a frame takes 20 frames, so 60 leave nothing over for the
        // next case.
        tw.Step(60);  // back to rest
        for (KeyCode k : c.keys) input().SetKey(k, true);
        tw.Step(c.frames);
        // The raw value is compared exactly, the eased one with a tolerance because it is a sum of
        // many float steps.
        EXPECT_EQ(Input::GetAxisRaw(c.axis), c.raw);
        EXPECT_NEAR(Input::GetAxis(c.axis), c.eased, 1e-4f);
    }
}

TEST_F(InputTest, EasedAxisFallsBackByGravityAndSnapsThroughZeroOnReversal) {
    input().SetKey(KeyCode::D, true);
    // Full strength is reached after 20 frames; the 10 frames after the release then take off 0.5.
    tw.Step(30);
    input().SetKey(KeyCode::D, false);
    tw.Step(10);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
    input().SetKey(KeyCode::A, true);  // snap: from +0.5 straight to 0, then on down
    tw.Step(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4f);

    // Fields left alone keep their defaults, so the rate is still 0.05 a frame and only the snap
    // differs.
    engine::AxisSettings slow;
    slow.name = "Horizontal";
    slow.positive = KeyCode::D;
    slow.negative = KeyCode::A;
    slow.snap = false;
    // Redefining a known axis swaps its settings but keeps its current value of -0.05. With snap
    // on, the next frame would read +0.05 instead of 0.
    input().DefineAxis(slow);
    input().SetKey(KeyCode::A, false);
    input().SetKey(KeyCode::D, true);
    tw.Step(1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.0f, 1e-4f);  // -0.05 climbs without the jump
}

TEST_F(InputTest, FedValuesHoldAndCompeteWithKeysByStrength) {
    // Fed once and not repeated; the value holds until something stronger or newer replaces it.
    input().SetAxis("Horizontal", -0.3f);
    input().SetKey(KeyCode::D, true);
    tw.Step(3);  // keys eased to 0.15 < 0.3
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.3f);
    // The raw read compares the full key value 1 with 0.3, so here the key wins at once.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    tw.Step(30);
    // After 33 frames the key has eased up to 1 and outweighs the fed -0.3.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1);

    input().SetAxis("Camera Y", 0.0005f);  // inside the dead zone
    input().SetAxis("Throttle", 0.7f);     // a new axis by name
    tw.Step(1);
    EXPECT_EQ(Input::GetAxis("Camera Y"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Throttle"), 0.7f);
    tw.Step(100);
    EXPECT_FLOAT_EQ(Input::GetAxis("Throttle"), 0.7f);
}

TEST_F(InputTest, PointerMotionFeedsMouseAxesForOneFrame) {
    input().SetPointerPosition({400, 300});
    tw.Step(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);  // the first position is no motion
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(400, 300, 0));
    input().SetPointerPosition({410, 280});
    input().SetPointerPosition({430, 290});  // only where it ends up counts
    tw.Step(1);
    // Motion is the difference between frames times 0.1: 430 - 400 gives 3, and 290 - 300 gives -1
    // on the other axis.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -1.0f);
    tw.Step(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
}

TEST_F(InputTest, VirtualJoystickFeedsTwoAxesWithinTheUnitCircle) {
    struct Case {
        Vector2 stick, expected;
    };
    // A stick of (3, 4) has length 5 and is scaled down to (0.6, 0.8); one of length 0.5 passes
    // unchanged. The zero stick must not be divided by its length.
    for (const Case c : {Case{{0.3f, -0.4f}, {0.3f, -0.4f}}, Case{{3, 4}, {0.6f, 0.8f}}, Case{{0, 0}, {0, 0}}}) {
        input().SetVirtualJoystick("Horizontal", "Vertical", c.stick);
        tw.Step(1);
        EXPECT_NEAR(Input::GetAxis("Horizontal"), c.expected.x, 1e-5f);
        EXPECT_NEAR(Input::GetAxis("Vertical"), c.expected.y, 1e-5f);
    }
}

TEST_F(InputTest, UnknownAxisReadsZeroAndIsReportedOnce) {
    tw.Step(1);
    EXPECT_EQ(Input::GetAxis("Mouse Z"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Mouse Z"), 0);
    // Two reads, one message: the report is kept per axis name, not per call.
    EXPECT_EQ(tw.LogCount("Input axis 'Mouse Z' is not set up"), 1u);
    EXPECT_FALSE(Input::GetButton("Never pressed"));
    // Counts the whole log, so the button read above has added nothing to it.
    EXPECT_EQ(tw.TakeLog().size(), 1u);  // unfed virtual buttons are normal
}

TEST_F(InputTest, ReadsWorkByNameThroughReflection) {
    input().SetAxis("Camera X", 0.25f);
    input().SetKey(KeyCode::Escape, true);
    tw.Step(1);
    const engine::TypeInfo& type = engine::TypeOf<Input>();
    const engine::Value axis[] = {engine::Value("Camera X")};
    EXPECT_DOUBLE_EQ(type.CallStatic("GetAxis", axis).value->as<double>(), 0.25);
    // Reflection passes a key as a plain int, so any number can come in; 250 below must simply
    // read as not held.
    const engine::Value key[] = {engine::Value(static_cast<int>(KeyCode::Escape))};
    EXPECT_TRUE(type.CallStatic("GetKeyDown", key).value->as<bool>());
    const engine::Value outOfRange[] = {engine::Value(250)};
    EXPECT_FALSE(type.CallStatic("GetKey", outOfRange).value->as<bool>());
}

TEST(KeyCodes, NamesRoundTrip) {
    for (size_t i = 0; i < engine::kKeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        // Holds only if no two keys share a name, since parsing could give back just one of them.
        EXPECT_EQ(engine::ParseKeyCode(engine::KeyCodeName(key)), key) << i;
    }
    EXPECT_EQ(engine::ParseKeyCode("LeftShift"), KeyCode::LeftShift);
    // Names are matched with their exact case.
    EXPECT_EQ(engine::ParseKeyCode("leftshift"), std::nullopt);
    EXPECT_EQ(engine::KeyCodeName(KeyCode::Count), "");
}

TEST(InputWithoutWorld, ReadsAreIdle) {
    // A plain test without the fixture, which would create a world. A world left over from
    // elsewhere would make the reads below meaningless, so the test stops here.
    ASSERT_EQ(engine::World::Current(), nullptr);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

}  // namespace
}  // namespace input_test
