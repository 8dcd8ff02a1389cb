/*
 * Checks which widget looks pressed as a held pointer moves about. Each test feeds the pointer
 * through the fixture, which updates the input state, sends the matching UI event, steps the world
 * and then updates the tracker, before IsPressed is asked. A button loses the look while the
 * pointer is off it, whereas a slider keeps it until the release.
 */
#include "app/ui/PressTracker.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace ui_test {
namespace {

using engine::Vector2;

// A button and a slider side by side on a 1280×720 canvas, and the pointer
// fed as the window feeds it.
class PressTrackerTest : public ::testing::Test {
protected:
    PressTrackerTest() {
        engine::UiSystem::Of(tw.world()).SetScreenSize({1280, 720});
        engine::RectTransform& canvas = engine::CreateUiObject(tw.world(), "Canvas");
        canvas.gameObject().AddComponent<engine::Canvas>();
        button = Widget<engine::Button>("Button", canvas, {-300, 0});
        slider = Widget<engine::Slider>("Slider", canvas, {300, 0});
    }

    template <class T>
    T* Widget(const char* name, engine::RectTransform& canvas, Vector2 position) {
        engine::RectTransform& rect = engine::CreateUiObject(tw.world(), name, &canvas.transform());
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta({200, 80});
        rect.gameObject().AddComponent<engine::Image>();
        return rect.gameObject().AddComponent<T>();
    }

    // Turns a position and a button state into the event a window would send: a change of state
    // gives a down or an up, and anything else is a move.
    void Pointer(Vector2 at, bool down) {
        auto& input = engine::InputSystem::Of(tw.world());
        auto& events = engine::EventSystem::Of(tw.world());
        // Read before SetPointer overwrites it, or the change from up to down would never be seen.
        const bool wasDown = input.GetMouseButton(0);
        input.SetPointer(at, down);
        if (down && !wasDown)
            events.PointerDown(at);
        else if (!down && wasDown)
            events.PointerUp(at);
        else
            events.PointerMove(at);
        tw.Step();
        tracker.Update(tw.world());
    }

    testing_support::TestWorld tw;
    engine::Button* button = nullptr;
    engine::Slider* slider = nullptr;
    app::ui::PressTracker tracker;
    // The canvas centre is (640, 360), so offsets of 300 either way put the widgets at x 340 and
    // 940. They are 200×80, which leaves (640, 60) clear of both.
    const Vector2 onButton{340, 360}, onSlider{940, 360}, nowhere{640, 60};
};

TEST_F(PressTrackerTest, AWidgetLooksPressedWhileThePressThatBeganOnItStaysOverIt) {
    struct Step {
        const char* what;
        Vector2 at;
        bool down;
        bool button, slider;  // pressed looks
    };
    // The steps form one continuous gesture log, and each depends on the state the one before left
    // behind, so they can't be reordered.
    const Step steps[] = {
        {"nothing held", onButton, false, false, false},
        {"pressed on the button", onButton, true, true, false},
        {"dragged onto the slider", onSlider, true, false, false},
        {"back over the button", onButton, true, true, false},
        {"released", onButton, false, false, false},
        {"pressed off the UI", nowhere, true, false, false},
        {"then moved onto the button", onButton, true, false, false},
        {"released again", onButton, false, false, false},
        {"pressed on the slider", onSlider, true, false, true},
        {"dragged away, still sliding", nowhere, true, false, true},
        {"released off it", nowhere, false, false, false},
    };
    for (const Step& step : steps) {
        Pointer(step.at, step.down);
        EXPECT_EQ(tracker.IsPressed(*button), step.button) << step.what;
        EXPECT_EQ(tracker.IsPressed(*slider), step.slider) << step.what;
    }
}

TEST_F(PressTrackerTest, AWidgetThatTakesNoInputNeverLooksPressed) {
    button->SetInteractable(false);
    Pointer(onButton, true);
    EXPECT_FALSE(tracker.IsPressed(*button)) << "pressed while not interactable";
    // The release is needed so that the next call counts as a new press and not as a move.
    Pointer(onButton, false);

    button->SetInteractable(true);
    Pointer(onButton, true);
    ASSERT_TRUE(tracker.IsPressed(*button));
    button->SetInteractable(false);
    // The pointer is already down, so this sends a move, and the tracker has to notice the change
    // without a new press.
    Pointer(onButton, true);
    EXPECT_FALSE(tracker.IsPressed(*button)) << "made non-interactable while held";
}

TEST_F(PressTrackerTest, APressedWidgetThatIsDestroyedIsForgotten) {
    Pointer(onButton, true);
    ASSERT_TRUE(tracker.IsPressed(*button));
    tw->Destroy(&button->gameObject());
    // Destroy has been called on the button's object, so from here on the test must not touch the
    // button pointer. The pointer stays held, and reaching the slider is therefore a move, not a
    // press.
    Pointer(onButton, true);
    Pointer(onSlider, true);
    EXPECT_FALSE(tracker.IsPressed(*slider)) << "the press began on the button, not the slider";
}

}  // namespace
}  // namespace ui_test
