/*
 * Feeds hand-made SDL events to the input bridge and checks what the engine's input and UI systems
 * make of them. A test passes events through Feed and then calls Frame, which closes the batch and
 * steps the world; keys, axes and pointers are read after that step, while window requests and the
 * pause flag are read as soon as the event is handled. Keyboard, mouse, touch, pads, typed text
 * and loss of focus are covered, along with the conversion of window points to pixels. The world,
 * the input object and the click counter belong to the fixture, so each fixture test starts
 * afresh.
 */
#include <gtest/gtest.h>

#include <string>

#include "SdlEvents.h"
#include "app/window/SdlInput.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "support/AllocationCount.h"
#include "support/TestWorld.h"

namespace app_window_test {
namespace {

using app::window::PointerSpace;
using app::window::SdlInput;
using app::window::WindowRequest;
using engine::KeyCode;

// A world with a 200×100 button in the top-left corner of a 1280×720 screen,
// so a pointer whose y is not flipped misses it.
class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() {
        tw->Construct([&] {
            engine::RectTransform& canvas = engine::CreateUiObject(tw.world(), "Canvas");
            canvas.gameObject().AddComponent<engine::Canvas>();
            engine::RectTransform& rect = engine::CreateUiObject(tw.world(), "Corner", &canvas.transform());
            // Anchors and pivot all at (0, 1) pin the button to the canvas's top-left corner: it
            // spans x 0 to 200 and, counted from the bottom, y 620 to 720.
            rect.SetAnchors({0, 1}, {0, 1});
            rect.SetPivot({0, 1});
            rect.SetSizeDelta({200, 100});
            rect.gameObject().AddComponent<engine::Image>();
            rect.gameObject().AddComponent<engine::Button>()->onClick.AddListener([this] { ++clicks; });
        });
        tw.Step();
    }

    // A true taken stands for an event the inspector has already claimed.
    WindowRequest Feed(const SDL_Event& e, bool taken = false) { return input.Handle(e, taken); }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The events must be closed before the step that reads them. Calling Frame with
            // nothing fed gives a quiet frame, which is how the tests see that presses and motion
            // last for one frame only.
            input.EndEvents();
            tw.Step();
        }
    }
    const engine::InputSystem& in() { return engine::InputSystem::Of(tw.world()); }

    testing_support::TestWorld tw;
    // Declared after tw because it is built from its world: members are constructed in this order
    // and destroyed in reverse, so the input goes before the world does.
    SdlInput input{tw.world()};
    int clicks = 0;
};

TEST_F(SdlInputTest, KeysFeedTheEngineKeysTheirAxesAndActionButtons) {
    struct Case {
        SDL_Scancode scancode;
        KeyCode key;
        const char* button;  // the action button it presses, or null
        const char* axis;    // the axis it moves, or null
        float raw;
    };
    // Several scancodes may share a target: both Enter keys give KeyCode::Return, while the two
    // Shift keys stay separate keys that press the same "Nitro" button. Rows with neither button
    // nor axis check the key alone.
    const Case cases[] = {
        {SDL_SCANCODE_W, KeyCode::W, nullptr, "Vertical", 1},
        {SDL_SCANCODE_S, KeyCode::S, nullptr, "Vertical", -1},
        {SDL_SCANCODE_A, KeyCode::A, nullptr, "Horizontal", -1},
        {SDL_SCANCODE_RIGHT, KeyCode::RightArrow, nullptr, "Horizontal", 1},
        {SDL_SCANCODE_UP, KeyCode::UpArrow, nullptr, "Vertical", 1},
        {SDL_SCANCODE_SPACE, KeyCode::Space, "Handbrake", nullptr, 0},
        {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift, "Nitro", nullptr, 0},
        {SDL_SCANCODE_RSHIFT, KeyCode::RightShift, "Nitro", nullptr, 0},
        {SDL_SCANCODE_E, KeyCode::E, "GetInOut", nullptr, 0},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape, "Pause", nullptr, 0},
        {SDL_SCANCODE_RETURN, KeyCode::Return, "Submit", nullptr, 0},
        {SDL_SCANCODE_KP_ENTER, KeyCode::Return, "Submit", nullptr, 0},
        {SDL_SCANCODE_0, KeyCode::Alpha0, nullptr, nullptr, 0},
        {SDL_SCANCODE_9, KeyCode::Alpha9, nullptr, nullptr, 0},
        {SDL_SCANCODE_F12, KeyCode::F12, nullptr, nullptr, 0},
    };
    // Each case runs press, repeat and release with a frame after each, and ends with the key up,
    // so the next case starts from rest even when it shares an axis or a button.
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
        Feed(KeyEvent(c.scancode, true));
        Frame();
        EXPECT_TRUE(in().GetKeyDown(c.key));
        if (c.button) {
            EXPECT_TRUE(in().GetButtonDown(c.button));
        }
        if (c.axis) {
            EXPECT_EQ(in().GetAxisRaw(c.axis), c.raw);
        }
        Feed(KeyEvent(c.scancode, true, /*repeat=*/true));
        Frame();
        EXPECT_TRUE(in().GetKey(c.key));
        EXPECT_FALSE(in().GetKeyDown(c.key)) << "a key repeat is no new press";
        Feed(KeyEvent(c.scancode, false));
        Frame();
        EXPECT_TRUE(in().GetKeyUp(c.key));
        if (c.button) {
            EXPECT_TRUE(in().GetButtonUp(c.button));
        }
        if (c.axis) {
            EXPECT_EQ(in().GetAxisRaw(c.axis), 0);
        }
    }
}

TEST_F(SdlInputTest, AKeyHeldOnKeyboardAndPadStaysHeldUntilBothLetGo) {
    Feed(KeyEvent(SDL_SCANCODE_SPACE, true));
    // The pad's A button feeds the same key and action as the space bar. The input has to remember
    // both holders, or the pad's release would end a press the keyboard still keeps.
    Feed(PadButtonEvent(3, SDL_CONTROLLER_BUTTON_A, true));
    Frame();
    Feed(PadButtonEvent(3, SDL_CONTROLLER_BUTTON_A, false));
    Frame();
    EXPECT_TRUE(in().GetKey(KeyCode::Space));
    EXPECT_TRUE(in().GetButton("Handbrake"));
    Feed(KeyEvent(SDL_SCANCODE_SPACE, false));
    Frame();
    EXPECT_FALSE(in().GetKey(KeyCode::Space));
    EXPECT_FALSE(in().GetButton("Handbrake"));
}

TEST_F(SdlInputTest, WhatTheInspectorTakesStopsThereExceptReleasesAndF1) {
    // Pressed before the inspector takes anything, so the taken release further down has a held
    // key to let go of.
    Feed(KeyEvent(SDL_SCANCODE_D, true));
    Frame();
    EXPECT_EQ(Feed(KeyEvent(SDL_SCANCODE_W, true), /*taken=*/true), WindowRequest::None);
    Feed(MouseButtonEvent(100, 50, true), /*taken=*/true);
    Feed(KeyEvent(SDL_SCANCODE_D, false), /*taken=*/true);
    // F1 gets through even when taken, so the inspector can be closed while it holds the keyboard.
    EXPECT_EQ(Feed(KeyEvent(SDL_SCANCODE_F1, true), /*taken=*/true), WindowRequest::ToggleInspector);
    Frame();
    EXPECT_FALSE(in().GetKey(KeyCode::W));
    EXPECT_FALSE(in().GetMouseButton(0));
    EXPECT_FALSE(in().GetKey(KeyCode::D)) << "a release always gets through, or the key would stick";
    EXPECT_EQ(Feed(KeyEvent(SDL_SCANCODE_F1, true)), WindowRequest::ToggleInspector);
    // Without this, holding F1 down would switch the inspector on and off with every repeat.
    EXPECT_EQ(Feed(KeyEvent(SDL_SCANCODE_F1, true, /*repeat=*/true)), WindowRequest::None);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(Feed(quit, /*taken=*/true), WindowRequest::Quit);
}

TEST_F(SdlInputTest, LosingFocusPausesAndLetsGoOfEverythingRegainingResumes) {
    Feed(KeyEvent(SDL_SCANCODE_W, true));
    // This point is off the button, so the press belongs to no UI element.
    Feed(MouseButtonEvent(640, 500, true));
    Feed(PadAxisEvent(1, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    Feed(PadButtonEvent(1, SDL_CONTROLLER_BUTTON_B, true));
    Frame();
    ASSERT_TRUE(in().GetKey(KeyCode::W));
    ASSERT_EQ(in().GetAxisRaw("Horizontal"), 1);

    Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // Read before any Frame: the pause takes effect while the focus event is handled, not at the
    // next step.
    EXPECT_TRUE(tw->applicationPaused());
    // No release was fed for the key, the mouse, the stick or the pad button, so whatever reads as
    // let go below was cleared by the focus loss alone.
    Frame();
    EXPECT_FALSE(in().GetKey(KeyCode::W));
    EXPECT_FALSE(in().GetButton("Nitro"));
    EXPECT_FALSE(in().GetMouseButton(0));
    EXPECT_EQ(in().GetAxisRaw("Horizontal"), 0);
    EXPECT_FALSE(engine::EventSystem::Of(tw.world()).IsPointerPressed(0));

    Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(tw->applicationPaused());
    // The value equals the last one sent before the loss. Input that skips unchanged values must
    // therefore forget them when focus goes, or the stick would stay dead until it moved.
    Feed(PadAxisEvent(1, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    Frame();
    EXPECT_EQ(in().GetAxisRaw("Horizontal"), 1) << "the same stick position feeds again after the loss";
}

TEST(PointerSpace, WindowPointsAndTouchesBecomeDrawablePixelsFromTheBottomLeft) {
    struct Case {
        PointerSpace space;
        int x, y;
        engine::Vector2 expected;
    };
    const PointerSpace plain{1280, 720, 1280, 720};
    const PointerSpace highDpi{640, 360, 1280, 720};
    // A window coordinate names a whole point, so its centre is taken, scaled, and then flipped.
    // For highDpi (50, 25): x is 50.5 * 2 = 101 and y is 720 - 25.5 * 2 = 669.
    const Case cases[] = {
        {plain, 0, 0, {0.5f, 719.5f}}, {plain, 1279, 719, {1279.5f, 0.5f}}, {plain, 100, 50, {100.5f, 669.5f}},
        {highDpi, 0, 0, {1, 719}},     {highDpi, 50, 25, {101, 669}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " in " + std::to_string(c.space.windowWidth));
        EXPECT_EQ(c.space.FromWindow(c.x, c.y), c.expected);
    }
    // Touches are already exact fractions, so no half point is added: (0.25, 0.75) gives 0.25 *
    // 1280 = 320 and (1 - 0.75) * 720 = 180.
    EXPECT_EQ(plain.FromTouch(0, 0), engine::Vector2(0, 720));
    EXPECT_EQ(highDpi.FromTouch(0.25f, 0.75f), engine::Vector2(320, 180));
}

TEST_F(SdlInputTest, MouseClicksTheButtonWhereTheWindowShowsIt) {
    struct Case {
        PointerSpace space;
        int x, y;
        int clicks;
    };
    // The misses are chosen to catch one mistake each. Point 670 lands 49.5 above the bottom, but
    // unflipped it would fall within 620 to 720. In the high-DPI window x 150 becomes 301, beyond
    // the button's 200, but unscaled it would hit.
    const Case cases[] = {
        {{1280, 720, 1280, 720}, 100, 50, 1},
        {{1280, 720, 1280, 720}, 100, 670, 0},  // the same spot seen from the bottom
        {{640, 360, 1280, 720}, 50, 25, 1},     // a high-DPI window in points
        {{640, 360, 1280, 720}, 150, 25, 0},    // points taken as pixels would hit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " in " + std::to_string(c.space.windowWidth));
        clicks = 0;
        input.SetPointerSpace(c.space);
        Feed(MouseButtonEvent(c.x, c.y, true));
        Frame();
        EXPECT_TRUE(in().GetMouseButtonDown(0));
        EXPECT_EQ(in().mousePosition(), engine::Vector3(c.space.FromWindow(c.x, c.y), 0));
        Feed(MouseButtonEvent(c.x, c.y, false));
        Frame();
        // The click is counted once the release has been processed over the button, not at the
        // press.
        EXPECT_EQ(clicks, c.clicks);
    }
    // The engine numbers the left button 0 and the right one 1. The pointer space left over from
    // the last case doesn't matter, as only button states are read from here on.
    Feed(MouseButtonEvent(100, 50, true, SDL_BUTTON_RIGHT));
    Feed(MouseButtonEvent(100, 50, true, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Frame();
    EXPECT_TRUE(in().GetMouseButton(1));
    EXPECT_FALSE(in().GetMouseButton(0)) << "SDL's mouse copy of a touch is not a second press";
}

TEST_F(SdlInputTest, ADragOffTheUiTurnsTheCameraInTheFramesItMoves) {
    Feed(MouseButtonEvent(640, 500, true));
    Frame();
    Feed(MouseMoveEvent(655, 490));
    // The two moves of one frame add up: x goes 15 + 15 = 30 and y falls by 10 + 10 = 20, which is
    // upward. At a tenth of a unit per pixel that makes 3 and 2.
    Feed(MouseMoveEvent(670, 480));  // 30 right, 20 up in all
    Frame();
    EXPECT_FLOAT_EQ(in().GetAxis("Camera X"), 3);
    EXPECT_FLOAT_EQ(in().GetAxis("Camera Y"), 2);
    EXPECT_FLOAT_EQ(in().GetAxis("Mouse X"), 3);
    Frame();
    EXPECT_EQ(in().GetAxis("Camera X"), 0) << "no motion, no turn";
    Feed(MouseButtonEvent(670, 480, false));
    Frame();

    // Where the drag begins decides who owns it. The 40 pixels that follow still count for "Mouse
    // X" as 4, but the camera gets none of them.
    Feed(MouseButtonEvent(100, 50, true));  // on the button
    Frame();
    Feed(MouseMoveEvent(140, 50));
    Frame();
    EXPECT_EQ(in().GetAxis("Camera X"), 0) << "a drag that starts on the UI is the UI's";
    EXPECT_FLOAT_EQ(in().GetAxis("Mouse X"), 4);
}

TEST_F(SdlInputTest, EachFingerIsItsOwnPointerAndTheFirstIsTheInputPointer) {
    // Fractions that land on window point (100, 50), inside the button; flipped, that is 720 - 50
    // = 670 from the bottom.
    const float onButtonX = 100.0f / 1280, onButtonY = 50.0f / 720;
    Feed(FingerEvent(SDL_FINGERDOWN, 11, onButtonX, onButtonY));
    // The middle of the screen is off the UI, so this finger is free to drag the camera.
    Feed(FingerEvent(SDL_FINGERDOWN, 22, 0.5f, 0.5f));
    Frame();
    EXPECT_EQ(in().mousePosition(), engine::Vector3(100, 670, 0));
    // SDL's finger ids 11 and 22 become pointers 1 and 2, in the order the fingers came down.
    EXPECT_TRUE(engine::EventSystem::Of(tw.world()).IsPointerPressed(1));
    EXPECT_TRUE(engine::EventSystem::Of(tw.world()).IsPointerPressed(2));
    Feed(FingerEvent(SDL_FINGERMOTION, 22, 0.5f + 20.0f / 1280, 0.5f));
    Frame();
    EXPECT_FLOAT_EQ(in().GetAxis("Camera X"), 2) << "the second finger drags the camera";
    Feed(FingerEvent(SDL_FINGERUP, 11, onButtonX, onButtonY));
    Feed(FingerEvent(SDL_FINGERUP, 22, 0.5f, 0.5f));
    // A release without a matching press must be ignored; the one click counted below comes from
    // finger 11.
    Feed(FingerEvent(SDL_FINGERUP, 33, 0.1f, 0.1f));  // never seen going down
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(in().GetMouseButton(0));
}

TEST_F(SdlInputTest, PadSticksAndTriggersFeedTheirAxes) {
    struct Case {
        SDL_GameControllerAxis axis;
        Sint16 value;
        const char* name;
        float expected;
    };
    // Both ends of the range must give exactly 1 in size, although -32768 / 32767 is slightly
    // beyond -1. The value 4000 is about 0.12 of full travel, under the 0.15 dead zone.
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, "Horizontal", 1},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, "Horizontal", -1},
        {SDL_CONTROLLER_AXIS_LEFTX, 4000, "Horizontal", 0},  // inside the dead zone
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, "Vertical", 1},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, "Vertical", -1},
        {SDL_CONTROLLER_AXIS_RIGHTX, 32767, "Camera X", 1},
        {SDL_CONTROLLER_AXIS_RIGHTY, -32768, "Camera Y", 1},  // pushed up looks up
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, "Vertical", 0},    // the left stick only steers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForAxis(c.axis) + std::string(" ") + std::to_string(c.value));
        Feed(PadAxisEvent(7, c.axis, c.value));
        Frame();
        EXPECT_FLOAT_EQ(in().GetAxisRaw(c.name), c.expected);
        // Brings the axis back to rest, since the next case may read the same engine axis from
        // another stick or trigger.
        Feed(PadAxisEvent(7, c.axis, 0));
        Frame();
        EXPECT_EQ(in().GetAxisRaw(c.name), 0);
    }
    // What lies beyond the dead zone is stretched to fill 0 to 1, so the value rises from 0
    // without a jump at the edge. Half travel gives 0.35 / 0.85, about 0.41.
    EXPECT_NEAR(app::window::GamepadInput::Shape(16384, 0.15f), (0.5f - 0.15f) / 0.85f, 1e-4);
}

TEST_F(SdlInputTest, UnpluggingAPadLetsGoOfItsButtonsAndSticksTheOtherPadStays) {
    const struct {
        SDL_GameControllerButton button;
        const char* action;
    } buttons[] = {{SDL_CONTROLLER_BUTTON_A, "Handbrake"},
                   {SDL_CONTROLLER_BUTTON_B, "Nitro"},
                   {SDL_CONTROLLER_BUTTON_Y, "GetInOut"},
                   {SDL_CONTROLLER_BUTTON_START, "Pause"}};
    for (const auto& b : buttons) Feed(PadButtonEvent(5, b.button, true));
    Feed(PadButtonEvent(5, SDL_CONTROLLER_BUTTON_X, true));  // unused: presses nothing
    Feed(PadAxisEvent(5, SDL_CONTROLLER_AXIS_LEFTX, -32768));
    // Pad 6 pushes the other way at about 0.41 while pad 5 is at -1. The larger deflection wins
    // outright: a sum would read about -0.59.
    Feed(PadAxisEvent(6, SDL_CONTROLLER_AXIS_LEFTX, 16384));
    Frame();
    for (const auto& b : buttons) EXPECT_TRUE(in().GetButton(b.action)) << b.action;
    EXPECT_EQ(in().GetAxisRaw("Horizontal"), -1) << "the strongest pad steers";

    // No releases are fed for pad 5, so the removal itself must undo its buttons and stick. Pad 6
    // sends nothing new either: its earlier value has to be remembered and take over.
    Feed(PadRemovedEvent(5));
    Frame();
    for (const auto& b : buttons) EXPECT_FALSE(in().GetButton(b.action)) << b.action;
    EXPECT_NEAR(in().GetAxisRaw("Horizontal"), app::window::GamepadInput::Shape(16384, 0.15f), 1e-6);
}

TEST_F(SdlInputTest, TypingGoesToTheSelectedInputField) {
    engine::InputField* field = nullptr;
    tw->Construct([&] {
        engine::RectTransform& rect = engine::CreateUiObject(tw.world(), "Name");
        field = rect.gameObject().AddComponent<engine::InputField>();
    });
    engine::EventSystem::Of(tw.world()).SetSelected(&field->gameObject());
    Feed(TextEvent("ab"));
    // Text and keys of one frame must be applied in the order they arrived: "ab", then backspace
    // leaves "a", then "é" makes "aé". Handling all the text before the keys would delete the "é"
    // instead.
    Feed(KeyEvent(SDL_SCANCODE_BACKSPACE, true));
    Feed(TextEvent("é"));
    Frame();
    EXPECT_EQ(field->text(), "aé");
    Feed(KeyEvent(SDL_SCANCODE_RETURN, true));
    Frame();
    EXPECT_EQ(engine::EventSystem::Of(tw.world()).selected(), nullptr) << "Enter ends the edit";
}

TEST_F(SdlInputTest, AFrameWithoutEventsAllocatesNothing) {
    // A drag and three frames first, so that one-time allocations and buffer growth are over
    // before the count is taken.
    Feed(MouseButtonEvent(640, 500, true));
    Feed(MouseMoveEvent(650, 500));
    Feed(MouseButtonEvent(650, 500, false));
    Frame(3);
    const uint64_t before = testing_support::AllocationCount();
    Frame(10);
    EXPECT_EQ(testing_support::AllocationCount(), before);
}

}  // namespace
}  // namespace app_window_test
