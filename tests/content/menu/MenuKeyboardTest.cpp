// The menu scene worked from the keyboard: Esc backs out of one panel at a
// time, the focus stays in the top-most one, and an open dialog takes the
// presses meant for the menu behind it.

#include <gtest/gtest.h>

#include <string>

#include "MenuSceneFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFrame.h"

namespace content_test {
namespace {

using engine::NavigationMove;

class MenuKeyboardTest : public MenuSceneTest {
protected:
    engine::EventSystem& events() { return engine::EventSystem::Of(tw.world()); }
    // The frame after the move lets the scene act on it before the test looks.
    void Key(NavigationMove move) {
        events().Navigate(move);
        tw.Step();
    }
    // Empty when nothing is selected and also when the selection is not being shown, so a path in
    // the result means that the player can see the focus there.
    std::string Focus() {
        engine::GameObject* selected = events().selected();
        return events().focusVisible() && selected ? selected->path() : "";
    }
    // Presses at the centre of the object's rectangle, not on the object itself, so whatever lies
    // on top receives it. A Click by path would not show which one that is.
    void Tap(const std::string& path) {
        const engine::Vector2 at = engine::FrameOf(At(path).transform()).rect.center();
        events().PointerDown(at);
        events().PointerUp(at);
        tw.Step();
    }
};

TEST_F(MenuKeyboardTest, EscBacksOutOnePanelAtATimeAndTheFocusFollows) {
    // The first key brings up the focus on PLAY rather than moving past it.
    Key(NavigationMove::Down);
    EXPECT_EQ(Focus(), "Canvas/MainButtons/Play") << "the menu starts on PLAY";
    Key(NavigationMove::Submit);
    ASSERT_TRUE(Shown("Canvas/ModeSelection"));
    // The focus is given one more frame to follow into the panel just opened.
    tw.Step();
    EXPECT_EQ(Focus(), "Canvas/ModeSelection/Window/FreeRoam");
    // Moves from FreeRoam to the button that opens the mode panel.
    Key(NavigationMove::Right);
    Key(NavigationMove::Submit);
    ASSERT_TRUE(Shown("Canvas/Modes"));
    tw.Step();
    EXPECT_EQ(Focus(), "Canvas/Modes/Window/Normal") << "locked modes are skipped";

    // Listed top-most first, because each Esc may close just one of them.
    for (const char* panel : {"Canvas/Modes", "Canvas/ModeSelection"}) {
        Key(NavigationMove::Cancel);
        EXPECT_FALSE(Shown(panel)) << panel;
    }
    EXPECT_FALSE(Shown("GarageCanvas/Garage"));
    Key(NavigationMove::Cancel);
    ASSERT_TRUE(Shown("Canvas/ExitDialog")) << "Esc on the bare menu asks to leave";
    tw.Step();
    EXPECT_EQ(Focus(), "Canvas/ExitDialog/Window/No") << "Enter on a fresh dialog must not quit";
    Key(NavigationMove::Submit);
    EXPECT_FALSE(Shown("Canvas/ExitDialog"));
    EXPECT_FALSE(tw->quitRequested());
}

TEST_F(MenuKeyboardTest, AnOpenPanelTakesThePressesMeantForTheMenuBehindIt) {
    EXPECT_EQ(Click("Canvas/MainButtons/Play"), "");
    ASSERT_TRUE(Shown("Canvas/ModeSelection"));
    for (const char* behind : {"Canvas/MainButtons/Garage", "Canvas/TopBar/Settings", "Canvas/Terms"}) {
        Tap(behind);
        EXPECT_FALSE(Shown("GarageCanvas/Garage")) << behind;
        EXPECT_FALSE(Shown("Canvas/Settings")) << behind;
    }
    EXPECT_TRUE(Shown("Canvas/ModeSelection"));
    // The panel's own button still answers to a tap, so the taps above failed because of what they
    // hit.
    Tap("Canvas/ModeSelection/Window/Back");
    EXPECT_FALSE(Shown("Canvas/ModeSelection"));
}

}  // namespace
}  // namespace content_test
