// The keyboard's and gamepad's focus is drawn as an amber ring around the
// focused button, only while it is shown.

#include <gtest/gtest.h>

#include "UiDrawnFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPanel.h"

namespace ui_test {
namespace {

using engine::ScreenRect;

bool IsFocusAmber(const Rgb& p) {
    return p.r > 0.8f && p.g > 0.55f && p.g < 0.85f && p.b < 0.35f;
}

TEST_F(UiDrawn, TheShownFocusHasAnAmberRingAroundItsButtonOnly) {
    engine::Transform& canvas = AddCanvas("Canvas");
    canvas.gameObject().AddComponent<engine::UiPanel>()->modal = false;
    const ScreenRect first{200, 300, 240, 90};
    const ScreenRect second{700, 300, 240, 90};
    AddButton("First", canvas, first, {0.15f, 0.45f, 0.95f, 1});
    AddButton("Second", canvas, second, {0.15f, 0.45f, 0.95f, 1});
    // The bands just outside each button, where the ring is drawn.
    auto ringAround = [](const ScreenRect& r) { return ScreenRect{r.x - 8, r.y - 8, r.width + 16, 8}; };
    DrawFrame();
    EXPECT_EQ(window->Fraction(ringAround(first), IsFocusAmber), 0) << "no ring before a key is pressed";

    auto& events = engine::EventSystem::Of(tw.world());
    events.Navigate(engine::NavigationMove::Next);
    DrawFrame();
    EXPECT_GT(window->Fraction(ringAround(first), IsFocusAmber), 0.3f);
    EXPECT_EQ(window->Fraction(ringAround(second), IsFocusAmber), 0);

    events.Navigate(engine::NavigationMove::Right);
    DrawFrame();
    EXPECT_EQ(window->Fraction(ringAround(first), IsFocusAmber), 0);
    EXPECT_GT(window->Fraction(ringAround(second), IsFocusAmber), 0.3f);

    events.PointerDown({50, 50});
    events.PointerUp({50, 50});
    DrawFrame();
    EXPECT_EQ(window->Fraction(ringAround(second), IsFocusAmber), 0) << "a pointer press hides it";
}

}  // namespace
}  // namespace ui_test
