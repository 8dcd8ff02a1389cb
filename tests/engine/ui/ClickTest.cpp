// Which presses reach a button: by pointer through the hit test, and by object
// through EventSystem::Click (the driver's click).

#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace ui_test {
namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;
using engine::Image;
using engine::Vector2;

const Vector2 kPlayCenter{640, 360};

// A "Play" button in a full-screen "Menu" panel, counting its clicks.
class ClickScene : public UiFixture {
public:
    // Runs after the member initializers, so play is already built when the listener is added.
    ClickScene() {
        play.onClick.AddListener([this] { ++clicks; });
    }

    // Must stay declared before play, whose initializer uses this panel's transform as its parent.
    engine::RectTransform& menu = Place("Menu", {{640, 360}, {1280, 720}});
    Button& play = Widget<Button>("Play", {kPlayCenter, {200, 100}}, &menu.transform());
    int clicks = 0;

    // A full-screen image on a canvas of its own.
    Image& CoverOnCanvas(int sortingOrder, engine::RenderMode mode) {
        // The sorting order ranks this canvas against the fixture's own: the cases below expect 1
        // to cover the button and -1 to leave it free.
        engine::Canvas& top = MakeCanvas("Top", sortingOrder);
        top.SetRenderMode(mode);
        // The image has no button above it in the hierarchy, so a press that lands on it clicks
        // nothing.
        return *Place("Veil", {{640, 360}, {1280, 720}}, &top.transform()).gameObject().AddComponent<Image>();
    }
    // Made after Play under the same parent, so it lies on top; at 300 by 300 around the same
    // centre it hides the whole 200 by 100 button.
    Image& Veil() {
        return *Place("Veil", {kPlayCenter, {300, 300}}, &menu.transform()).gameObject().AddComponent<Image>();
    }
};

// A named change to a finished scene. The pointer and the object tests share these, so the same
// obstacle can be expected to stop one kind of click and not the other.
struct Setup {
    const char* label;
    void (*arrange)(ClickScene&);
};

// The baseline: without it, a case expecting no click could pass merely because the scene never
// clicks.
void Nothing(ClickScene&) {}
void ButtonInactive(ClickScene& s) {
    s.play.gameObject().SetActive(false);
}
// The button's own active flag stays set; it is inactive through its parent alone.
void ParentInactive(ClickScene& s) {
    s.menu.gameObject().SetActive(false);
}
void ButtonDisabled(ClickScene& s) {
    s.play.SetEnabled(false);
}
void NotInteractable(ClickScene& s) {
    s.play.SetInteractable(false);
}
// The group sits on the parent panel, so this checks that the block is inherited by the button
// below.
void GroupNotInteractable(ClickScene& s) {
    s.menu.gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
}
// Starts from the blocked parent and gives the button a group of its own that cuts the
// inheritance, so the click is expected again.
void GroupIgnoredBelow(ClickScene& s) {
    GroupNotInteractable(s);
    s.play.gameObject().AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
}
// The group still says not interactable, but being disabled it must have no effect.
void GroupDisabled(ClickScene& s) {
    auto* group = s.menu.gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    group->SetEnabled(false);
}
void CanvasDisabled(ClickScene& s) {
    s.canvas.SetEnabled(false);
}
void CoveredByLaterSibling(ClickScene& s) {
    s.Veil();
}
// The veil stays visible on top of the button; it just stops catching the pointer.
void CoverNotRaycastTarget(ClickScene& s) {
    s.Veil().SetRaycastTarget(false);
}
void CoverImageDisabled(ClickScene& s) {
    s.Veil().SetEnabled(false);
}
// Same result as clearing the raycast flag on the image, but reached through a group on the veil's
// object.
void CoverInNonBlockingGroup(ClickScene& s) {
    s.Veil().gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
}
// Moves the veil before Play among the panel's children, which puts the button back on top.
void CoverIsEarlierSibling(ClickScene& s) {
    s.Veil().transform().SetAsFirstSibling();
}
void CoveredByHigherCanvas(ClickScene& s) {
    s.CoverOnCanvas(1, engine::RenderMode::ScreenSpaceOverlay);
}
void CoverOnLowerCanvas(ClickScene& s) {
    s.CoverOnCanvas(-1, engine::RenderMode::ScreenSpaceOverlay);
}
// The order 5 is higher than in the covering case above, yet the button is still expected to be
// clicked: an overlay canvas comes before a camera canvas whatever their sorting orders.
void CoverOnCameraCanvas(ClickScene& s) {
    s.CoverOnCanvas(5, engine::RenderMode::ScreenSpaceCamera);
}
// The icon lies over the very point that is tapped, so the hit lands on the child and has to be
// passed up to the button that contains it.
void IconInsideButton(ClickScene& s) {
    s.Place("Icon", {kPlayCenter, {40, 40}}, &s.play.transform()).gameObject().AddComponent<Image>();
}

struct PointerCase {
    Setup setup;
    bool clicks;
};

class PointerClickTest : public ClickScene, public ::testing::WithParamInterface<PointerCase> {};

// The scene is complete before the change is applied, and the change is complete before the tap,
// so each case differs from the baseline by its setup alone.
TEST_P(PointerClickTest, ReachesOnlyAVisibleInteractableButton) {
    GetParam().setup.arrange(*this);
    Tap(kPlayCenter);
    // Compares with exactly 1, so a button that fired twice for one tap would fail too.
    EXPECT_EQ(clicks, GetParam().clicks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerClickTest,
                         ::testing::Values(PointerCase{{"Plain", Nothing}, true},
                                           PointerCase{{"ButtonInactive", ButtonInactive}, false},
                                           PointerCase{{"ParentInactive", ParentInactive}, false},
                                           PointerCase{{"ButtonDisabled", ButtonDisabled}, false},
                                           PointerCase{{"NotInteractable", NotInteractable}, false},
                                           PointerCase{{"GroupNotInteractable", GroupNotInteractable}, false},
                                           PointerCase{{"GroupIgnoredBelow", GroupIgnoredBelow}, true},
                                           PointerCase{{"GroupDisabled", GroupDisabled}, true},
                                           PointerCase{{"CanvasDisabled", CanvasDisabled}, false},
                                           PointerCase{{"CoveredByLaterSibling", CoveredByLaterSibling}, false},
                                           PointerCase{{"CoverNotRaycastTarget", CoverNotRaycastTarget}, true},
                                           PointerCase{{"CoverImageDisabled", CoverImageDisabled}, true},
                                           PointerCase{{"CoverInNonBlockingGroup", CoverInNonBlockingGroup}, true},
                                           PointerCase{{"CoverIsEarlierSibling", CoverIsEarlierSibling}, true},
                                           PointerCase{{"CoveredByHigherCanvas", CoveredByHigherCanvas}, false},
                                           PointerCase{{"CoverOnLowerCanvas", CoverOnLowerCanvas}, true},
                                           PointerCase{{"CoverOnCameraCanvas", CoverOnCameraCanvas}, true},
                                           PointerCase{{"IconInsideButton", IconInsideButton}, true}),
                         [](const auto& info) { return std::string(info.param.setup.label); });

struct ObjectClickCase {
    Setup setup;
    bool targetMenu;  // else the button
    // Empty when the click is expected to go through; otherwise the exact reason, with the
    // object's full path.
    const char* error;
};

class ObjectClickTest : public ClickScene, public ::testing::WithParamInterface<ObjectClickCase> {};

// Clicks by object, so the hit test is left out: CoveredByLaterSibling, which stops the pointer,
// lets this click through.
TEST_P(ObjectClickTest, ClicksOrSaysWhyNot) {
    const ObjectClickCase& c = GetParam();
    c.setup.arrange(*this);
    GameObject& target = c.targetMenu ? menu.gameObject() : play.gameObject();
    EXPECT_EQ(events().Click(target), c.error);
    // One string decides both expectations: a reason must come with no click, and no reason with
    // exactly one.
    EXPECT_EQ(clicks, std::string(c.error).empty() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectClickTest,
    ::testing::Values(
        ObjectClickCase{{"Plain", Nothing}, false, ""},
        // A click by object has no position: what covers the button does not matter.
        ObjectClickCase{{"Covered", CoveredByLaterSibling}, false, ""},
        ObjectClickCase{{"Inactive", ButtonInactive}, false, "'Canvas/Menu/Play' is inactive"},
        ObjectClickCase{{"ParentInactive", ParentInactive}, false, "'Canvas/Menu/Play' is inactive"},
        ObjectClickCase{{"Disabled", ButtonDisabled}, false, "the Button of 'Canvas/Menu/Play' is disabled"},
        ObjectClickCase{
            {"NotInteractable", NotInteractable}, false, "the Button of 'Canvas/Menu/Play' is not interactable"},
        ObjectClickCase{{"GroupNotInteractable", GroupNotInteractable},
                        false,
                        "the Button of 'Canvas/Menu/Play' is not interactable: the CanvasGroup of "
                        "'Canvas/Menu' blocks it"},
        ObjectClickCase{{"NothingToClick", Nothing},
                        true,
                        "'Canvas/Menu' has nothing to click (no Button, Toggle, Slider or InputField)"}),
    [](const auto& info) { return std::string(info.param.setup.label); });

// Goes through the reflected operation by name, the same route a bound call takes to reach a
// method.
TEST_F(ClickScene, ReflectedClickReportsWhyItDidNot) {
    play.SetInteractable(false);
    const engine::CallResult result = play.GetType().Call(play, "Click", {});
    // The call counts as done even though the button refused the click; the refusal is in the
    // returned value. The check must stop the test, as the value is read next.
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.value->as<std::string>(), "the Button of 'Canvas/Menu/Play' is not interactable");
    play.SetInteractable(true);
    play.GetType().Call(play, "Click", {});
    // Counts the second call alone, so the refused one really clicked nothing.
    EXPECT_EQ(clicks, 1);
}

// Press on one spot, optionally move, release: a click needs press and release
// on the same button.
struct PressPathCase {
    const char* label;
    std::vector<Vector2> path;  // press at the first, move through the middle, release at the last
    int leftClicks, rightClicks;
};

// With 200 by 100 buttons, Left spans x 300 to 500 and Right 780 to 980, both y 310 to 410; kEmpty
// at y 650 is outside both.
const Vector2 kLeft{400, 360}, kRight{880, 360}, kEmpty{640, 650};

class PressPathTest : public UiFixture, public ::testing::WithParamInterface<PressPathCase> {};

// The two counters are separate, so a click credited to the wrong button shows up as well as a
// missing one.
TEST_P(PressPathTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    int left = 0, right = 0;
    Widget<Button>("Left", {kLeft, {200, 100}}).onClick.AddListener([&] { ++left; });
    Widget<Button>("Right", {kRight, {200, 100}}).onClick.AddListener([&] { ++right; });
    const auto& path = GetParam().path;
    Press(path.front());
    // Skips the first point, used by the press, and the last, used by the release. A two-point
    // path makes no move; {kLeft, kEmpty, kLeft} makes one, to kEmpty. A path needs at least one
    // point for front and back.
    for (size_t i = 1; i + 1 < path.size(); ++i) Move(path[i]);
    Release(path.back());
    EXPECT_EQ(left, GetParam().leftClicks);
    EXPECT_EQ(right, GetParam().rightClicks);
}

// Leaving the button does not cancel the press, so coming back before the release still clicks.
// Sliding onto a button with the pointer already down does not start one.
INSTANTIATE_TEST_SUITE_P(Paths, PressPathTest,
                         ::testing::Values(PressPathCase{"Tap", {kLeft, kLeft}, 1, 0},
                                           PressPathCase{"ReleasedOnEmptySpace", {kLeft, kEmpty, kEmpty}, 0, 0},
                                           PressPathCase{"ReleasedOnAnotherButton", {kLeft, kRight, kRight}, 0, 0},
                                           PressPathCase{"LeftAndCameBack", {kLeft, kEmpty, kLeft}, 1, 0},
                                           PressPathCase{"PressedElsewhere", {kEmpty, kLeft, kLeft}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// The second argument tells the touches apart. They overlap on purpose: the right one ends while
// the left is still held, so shared press state would lose or misplace a click.
TEST_F(UiFixture, EachTouchClicksOnItsOwn) {
    int left = 0, right = 0;
    Widget<Button>("Left", {kLeft, {200, 100}}).onClick.AddListener([&] { ++left; });
    Widget<Button>("Right", {kRight, {200, 100}}).onClick.AddListener([&] { ++right; });
    Press(kLeft, 0);
    Press(kRight, 1);
    Release(kRight, 1);
    EXPECT_EQ(right, 1);
    // The left touch is still down, and the other touch's release must not complete it.
    EXPECT_EQ(left, 0);
    Release(kLeft, 0);
    EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace ui_test
