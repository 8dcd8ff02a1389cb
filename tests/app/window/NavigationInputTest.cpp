// The keyboard and the gamepad work the menus through the window's input
// path: Tab, the arrows, Enter and Esc, the D-pad, A and B.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlEvents.h"
#include "app/window/SdlInput.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPanel.h"
#include "support/TestWorld.h"

namespace app_window_test {
namespace {

using app::window::SdlInput;

// A screen (a panel) with Left and Right buttons side by side and a Back
// button below them, which is the panel's cancel button.
class NavigationInputTest : public ::testing::Test {
protected:
    // Builds the whole screen inside one Construct call, then steps once so that the tests start
    // with a world that has already run a frame.
    NavigationInputTest() {
        tw->Construct([&] {
            engine::RectTransform& canvas = engine::CreateUiObject(tw.world(), "Canvas");
            canvas.gameObject().AddComponent<engine::Canvas>();
            auto& panel = *canvas.gameObject().AddComponent<engine::UiPanel>();
            panel.modal = false;
            // Positions are offsets of 200 by 100 buttons with y pointing up. Left covers x -300
            // to -100 and Right 100 to 300, while Back sits in the middle below them, so each
            // arrow direction has a clear neighbour.
            MakeButton(canvas, "Left", {-200, 100});
            MakeButton(canvas, "Right", {200, 100});
            panel.cancelButton = &MakeButton(canvas, "Back", {0, -150}).gameObject();
        });
        tw.Step();
    }

    engine::Button& MakeButton(engine::RectTransform& canvas, const std::string& name, engine::Vector2 at) {
        engine::RectTransform& rect = engine::CreateUiObject(tw.world(), name, &canvas.transform());
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta({200, 100});
        rect.gameObject().AddComponent<engine::Image>();
        auto& button = *rect.gameObject().AddComponent<engine::Button>();
        // The name is captured by copy, because the parameter is gone by the time a click arrives.
        // The clicks list thus records which buttons fired and in what order.
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // Down and up arrive within the same frame, so a short press must take effect even though the
    // key is up again when the world steps.
    void Press(const SDL_Event& down, const SDL_Event& up) {
        input.Handle(down);
        input.Handle(up);
        input.EndEvents();
        tw.Step();
    }
    void Key(SDL_Scancode key, Uint16 mod = KMOD_NONE) {
        SDL_Event down = KeyEvent(key, true);
        // Shift is carried in the modifier field of the key event itself; no separate Shift key
        // press is sent.
        down.key.keysym.mod = mod;
        Press(down, KeyEvent(key, false));
    }
    void Pad(SDL_GameControllerButton button) {
        Press(PadButtonEvent(1, button, true), PadButtonEvent(1, button, false));
    }
    // Gives no name while the ring is hidden, and looks at the selected object only when the ring
    // is visible.
    std::string Focus() {
        engine::EventSystem& events = engine::EventSystem::Of(tw.world());
        return events.focusVisible() ? events.selected()->name() : "";
    }

    testing_support::TestWorld tw;
    SdlInput input{tw.world()};
    std::vector<std::string> clicks;
};

TEST_F(NavigationInputTest, TheKeyboardMovesAVisibleFocusAndPressesIt) {
    Key(SDL_SCANCODE_TAB);
    EXPECT_EQ(Focus(), "Left");
    Key(SDL_SCANCODE_TAB);
    EXPECT_EQ(Focus(), "Right");
    // Shift with Tab walks backwards, from Right to Left.
    Key(SDL_SCANCODE_TAB, KMOD_LSHIFT);
    EXPECT_EQ(Focus(), "Left");
    Key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(Focus(), "Right");
    Key(SDL_SCANCODE_DOWN);
    EXPECT_EQ(Focus(), "Back");
    // Up from Back lands on Left, which the click recorded by Enter confirms.
    Key(SDL_SCANCODE_UP);
    Key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(clicks, std::vector<std::string>{"Left"});
    // The keypad's Enter presses Left a second time. Escape then clicks Back, the panel's cancel
    // button, although the focus is still on Left.
    Key(SDL_SCANCODE_KP_ENTER);
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left", "Left", "Back"}));
}

TEST_F(NavigationInputTest, AHeldArrowRepeatsButAHeldEnterClicksOnce) {
    Key(SDL_SCANCODE_TAB);
    input.Handle(KeyEvent(SDL_SCANCODE_RIGHT, true));
    // Down is sent only as a repeat, so reaching Back proves that repeats move the focus. From
    // Left the events go Right, Back, click on Back, and the repeated Enter adds nothing.
    input.Handle(KeyEvent(SDL_SCANCODE_DOWN, true, /*repeat=*/true));
    input.Handle(KeyEvent(SDL_SCANCODE_RETURN, true));
    input.Handle(KeyEvent(SDL_SCANCODE_RETURN, true, /*repeat=*/true));
    tw.Step();
    EXPECT_EQ(Focus(), "Back");
    EXPECT_EQ(clicks, std::vector<std::string>{"Back"});
}

TEST_F(NavigationInputTest, TheGamepadsDpadMovesTheFocusAPressesItAndBGoesBack) {
    // With no focus visible, A only brings up the ring and is used up by that, so no click may be
    // recorded.
    Pad(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Focus(), "Left") << "the first press shows the focus";
    EXPECT_TRUE(clicks.empty());
    Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(Focus(), "Right");
    Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Pad(SDL_CONTROLLER_BUTTON_DPAD_UP);
    // The extra Left makes the end certain: the focus is on Left whether Up returned to Left or to
    // Right.
    Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(Focus(), "Left");
    Pad(SDL_CONTROLLER_BUTTON_A);
    Pad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left", "Back"}));
    // The pad's buttons still press their driving keys.
    input.Handle(PadButtonEvent(1, SDL_CONTROLLER_BUTTON_A, true));
    tw.Step();
    EXPECT_TRUE(engine::InputSystem::Of(tw.world()).GetButton("Handbrake"));
}

TEST_F(NavigationInputTest, AMouseClickHidesTheFocusRing) {
    Key(SDL_SCANCODE_TAB);
    ASSERT_EQ(Focus(), "Left");
    // The point lies in the window's corner, away from the three buttons, so it is the mouse press
    // itself that hides the ring.
    Press(MouseButtonEvent(5, 5, true), MouseButtonEvent(5, 5, false));
    EXPECT_EQ(Focus(), "");
}

}  // namespace
}  // namespace app_window_test
