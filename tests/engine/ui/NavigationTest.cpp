// Keyboard and gamepad navigation: the visible focus, its scope (the top-most
// panel), and modal panels that block the presses meant for what lies behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiNavigation.h"
#include "engine/ui/UiPanel.h"

namespace ui_test {
namespace {

using engine::Button;
using engine::GameObject;
using engine::NavigationMove;
using engine::UiPanel;
using engine::Vector2;

// A menu screen (a non-modal panel) with a 3×2 grid of buttons A..F and a Quit
// button, and a hidden dialog (a modal panel, an empty full-screen object)
// with a centred window holding Yes and No; No is its cancel button and hides it.
class NavigationScene : public UiFixture {
public:
    // The members declared further down are already built here; the constructor links them and
    // hides the dialog, so each test starts with the menu as the top-most panel.
    NavigationScene() {
        menuPanel.modal = false;
        const char* names[] = {"A", "B", "C", "D", "E", "F"};
        for (int i = 0; i < 6; ++i) {
            // Three columns at x 340, 640 and 940, two rows at y 500 and 300. As y grows upwards,
            // A B C is the upper row; E (i = 4) lands at (640, 300).
            const Vector2 at{340 + static_cast<float>(i % 3) * 300, 500 - static_cast<float>(i / 3) * 200};
            grid.push_back(&Counted(names[i], {at, {200, 120}}, &menu.transform()));
        }
        quit = &Counted("Quit", {{1200, 60}, {100, 60}}, &menu.transform());
        menuPanel.cancelButton = &quit->gameObject();
        // Gives the window a graphic while the dialog object around it has none; the modal test
        // relies on that difference.
        window.gameObject().AddComponent<engine::Image>();
        dialogPanel.cancelButton = &no.gameObject();
        // Added after the listener from Counted, so the click on No is recorded before the dialog
        // disappears.
        no.onClick.AddListener([this] { dialog.gameObject().SetActive(false); });
        dialog.gameObject().SetActive(false);
        tw.Step();
    }

    Button& Counted(const std::string& name, Box box, engine::Transform* parent) {
        Button& button = Widget<Button>(name, box, parent);
        // Captures the name by copy, because the parameter may refer to a temporary string that is
        // gone when the click comes.
        button.onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    // Steps after each move, so that the focus is read once the scene has caught up.
    void Nav(NavigationMove move) {
        events().Navigate(move);
        tw.Step();
    }
    // An object can stay selected while the focus is hidden; that counts as no focus here.
    std::string Focus() {
        GameObject* selected = events().selected();
        return events().focusVisible() && selected ? selected->name() : "";
    }
    void OpenDialog() {
        dialog.gameObject().SetActive(true);
        tw.Step();
    }

    engine::RectTransform& menu = Place("Menu", {{640, 360}, {1280, 720}});
    UiPanel& menuPanel = *menu.gameObject().AddComponent<UiPanel>();
    std::vector<Button*> grid;
    Button* quit = nullptr;
    // Made after the menu under the same canvas, so the dialog is on top of it once shown. The
    // order of these members matters, as later ones use earlier ones as parents.
    engine::RectTransform& dialog = Place("Dialog", {{640, 360}, {1280, 720}});
    UiPanel& dialogPanel = *dialog.gameObject().AddComponent<UiPanel>();
    engine::RectTransform& window = Place("Window", {{640, 360}, {400, 200}}, &dialog.transform());
    Button& yes = Counted("Yes", {{560, 340}, {120, 60}}, &window.transform());
    Button& no = Counted("No", {{720, 340}, {120, 60}}, &window.transform());
    // Built after yes and no. Their listeners refer to it but run on a click, so nothing may click
    // while the members are being built.
    std::vector<std::string> clicks;
};

using Navigation = NavigationScene;

TEST_F(Navigation, TheFirstMoveShowsTheFocusThenTabWalksTheButtonsInOrderAndWraps) {
    EXPECT_EQ(Focus(), "");
    // With the focus hidden, the first move just shows it on A instead of advancing to B.
    Nav(NavigationMove::Next);
    EXPECT_EQ(Focus(), "A");
    std::string walked;
    for (int i = 0; i < 7; ++i) {
        Nav(NavigationMove::Next);
        walked += Focus() + " ";
    }
    // Seven moves over seven buttons end where they began, which proves the wrap at Quit.
    EXPECT_EQ(walked, "B C D E F Quit A ");
    Nav(NavigationMove::Previous);
    EXPECT_EQ(Focus(), "Quit");
    EXPECT_TRUE(clicks.empty()) << "moving the focus clicks nothing";
}

TEST_F(Navigation, ArrowsMoveToTheNearestButtonInTheirDirection) {
    struct Case {
        const char* from;
        NavigationMove move;
        const char* to;
    };
    // C to the right and B upwards stay put: arrows do not wrap as Tab does. Quit is 260 to the
    // right of F and 240 below it, yet Down still reaches it.
    const Case cases[] = {
        {"A", NavigationMove::Right, "B"}, {"B", NavigationMove::Right, "C"},   {"C", NavigationMove::Right, "C"},
        {"A", NavigationMove::Down, "D"},  {"E", NavigationMove::Up, "B"},      {"F", NavigationMove::Left, "E"},
        {"B", NavigationMove::Up, "B"},    {"F", NavigationMove::Down, "Quit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        // Once the focus is shown, this moves it one further; the loop below then walks round to
        // the start button, which it reaches because Tab wraps.
        Nav(NavigationMove::Next);  // shows the focus
        while (Focus() != c.from) Nav(NavigationMove::Next);
        Nav(c.move);
        EXPECT_EQ(Focus(), c.to);
    }
}

TEST_F(Navigation, SubmitClicksTheShownFocusOnlyAndAPointerPressHidesIt) {
    Nav(NavigationMove::Submit);
    EXPECT_EQ(Focus(), "A");
    EXPECT_TRUE(clicks.empty()) << "the first Submit only shows the focus";
    Nav(NavigationMove::Right);
    Nav(NavigationMove::Submit);
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});

    // Quit begins at x 1150 and the lower row of the grid ends at y 240, so this spot misses every
    // button.
    Tap({1000, 100});  // on nothing
    EXPECT_EQ(Focus(), "");
    Nav(NavigationMove::Submit);
    EXPECT_EQ(clicks.size(), 1u) << "a hidden focus is shown again before anything is clicked";
}

TEST_F(Navigation, AnOpeningDialogTakesTheFocusKeepsItAndCancelClosesIt) {
    Nav(NavigationMove::Next);
    // No comes after Yes in the dialog, so finding the focus on it shows that this setting was
    // used.
    dialogPanel.firstSelected = &no.gameObject();
    OpenDialog();
    EXPECT_EQ(Focus(), "No") << "the focus follows the top-most panel";
    Nav(NavigationMove::Next);
    EXPECT_EQ(Focus(), "Yes");
    Nav(NavigationMove::Next);
    EXPECT_EQ(Focus(), "No") << "the buttons behind the modal dialog are out of reach";

    // Cancel clicks the top-most panel's cancel button, No, and it is that button's listener that
    // hides the dialog.
    Nav(NavigationMove::Cancel);
    EXPECT_EQ(clicks, std::vector<std::string>{"No"});
    EXPECT_FALSE(dialog.gameObject().activeSelf());
    tw.Step();
    EXPECT_EQ(Focus(), "A") << "back on the screen behind";
    // With the dialog gone, the same key now goes to the menu's own cancel button.
    Nav(NavigationMove::Cancel);
    EXPECT_EQ(clicks.back(), "Quit") << "the screen's own cancel button";
}

TEST_F(Navigation, WithoutAPanelOnlyTabMovesTheFocus) {
    // A driving HUD: its buttons are not a panel, so the arrows and the pad's
    // buttons stay with the car.
    menuPanel.SetEnabled(false);
    tw.Step();
    // With a panel active each of these would have an effect; here they must neither show the
    // focus nor click.
    for (NavigationMove move : {NavigationMove::Down, NavigationMove::Submit, NavigationMove::Cancel}) {
        Nav(move);
        EXPECT_EQ(Focus(), "");
    }
    EXPECT_TRUE(clicks.empty());
    Nav(NavigationMove::Next);
    EXPECT_EQ(Focus(), "A");
}

TEST_F(Navigation, LeftAndRightChangeAFocusedSlider) {
    auto& volume = Widget<engine::Slider>("Volume", {{640, 120}, {300, 40}}, &menu.transform());
    volume.SetValue(0.5f);
    tw.Step();
    Nav(NavigationMove::Next);
    while (Focus() != "Volume") Nav(NavigationMove::Next);
    Nav(NavigationMove::Right);
    // One move changes the value by 0.1, from 0.5 to 0.6, and two back give 0.4. The steps are not
    // exact in binary, hence the tolerant comparison.
    EXPECT_FLOAT_EQ(volume.value(), 0.6f);
    Nav(NavigationMove::Left);
    Nav(NavigationMove::Left);
    EXPECT_FLOAT_EQ(volume.value(), 0.4f);
    // Left and Right were used up by the slider, so the focus has not moved to a neighbour.
    EXPECT_EQ(Focus(), "Volume");
}

// The dialog's window spans 440 to 840 by 260 to 460. The press at (340, 500) is outside it, over
// A, where the dialog has no graphic: the modal flag alone must stop it, and without the flag A is
// clicked.
TEST_F(Navigation, AModalPanelTakesEveryPressOutsideItsWidgetsEvenWithoutAGraphic) {
    struct Case {
        const char* label;
        bool modal;
        Vector2 at;
        const char* clicked;  // null: nothing
    };
    const Case cases[] = {
        {"a button behind a modal panel", true, {340, 500}, nullptr},
        {"the modal panel's own button", true, {560, 340}, "Yes"},
        {"the window of a modal panel, between its buttons", true, {640, 400}, nullptr},
        {"a button beside a non-modal panel's window", false, {340, 500}, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one scene, so each clears the recorded clicks first and hides the dialog
        // again at its end.
        clicks.clear();
        // Set while the dialog is still hidden, so it opens with the flag of this case.
        dialogPanel.modal = c.modal;
        OpenDialog();
        Tap(c.at);
        EXPECT_EQ(clicks, c.clicked ? std::vector<std::string>{c.clicked} : std::vector<std::string>{});
        dialog.gameObject().SetActive(false);
        tw.Step();
    }
}

}  // namespace
}  // namespace ui_test
