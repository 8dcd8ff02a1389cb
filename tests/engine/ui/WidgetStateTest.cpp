// Widget values set from code: clamping, rounding and when they notify.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace ui_test {
namespace {

// One call to SetValue on a prepared slider. The last member says whether listeners must hear of
// it, which depends on the value changing and not on the call being made.
struct SliderCase {
    const char* label;
    float min, max;
    bool whole;
    float start;  // set without notifying
    float set;
    float expected;
    bool notifies;
};

class SliderTest : public UiFixture, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderTest, ValueIsConstrainedAndNotifiesOnChange) {
    const SliderCase& c = GetParam();
    auto& slider = tw->Create<engine::Slider>("Slider");
    slider.SetMaxValue(c.max);
    slider.SetMinValue(c.min);
    slider.SetWholeNumbers(c.whole);
    // The start value is set before the listener is added, so the list below holds only what
    // SetValue causes.
    slider.SetValueWithoutNotify(c.start);
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider.SetValue(c.set);
    EXPECT_EQ(slider.value(), c.expected);
    // Compares the whole list, so a second notice for the same change fails just as a missing one
    // does.
    EXPECT_EQ(seen, c.notifies ? std::vector<float>{c.expected} : std::vector<float>{});
}

// The value is limited before it is compared with the old one: in "ClampsToCurrent" 7 becomes 1,
// which the slider already has, so nobody is told. "BelowMin" starts at 0.5 for that reason, since
// from 0 it would not change. "ReversedRange" has its ends swapped and still acts as -5 to 5, so 9
// becomes 5.
INSTANTIATE_TEST_SUITE_P(Values, SliderTest,
                         ::testing::Values(SliderCase{"InRange", 0, 1, false, 0, 0.4f, 0.4f, true},
                                           SliderCase{"AboveMax", 0, 1, false, 0, 1.5f, 1, true},
                                           SliderCase{"BelowMin", 0, 1, false, 0.5f, -2, 0, true},
                                           SliderCase{"Unchanged", 0, 1, false, 0.4f, 0.4f, 0.4f, false},
                                           SliderCase{"ClampsToCurrent", 0, 1, false, 1, 7, 1, false},
                                           SliderCase{"WholeNumbersRound", 0, 10, true, 0, 3.6f, 4, true},
                                           SliderCase{"ReversedRange", 5, -5, false, 0, 9, 5, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// Lowering the maximum to 0.5 pulls the value down from 0.8 and notifies once. The NaN that
// follows is refused with a log line, so it neither changes the value nor adds a notice.
TEST_F(UiFixture, ShrinkingTheSliderRangeReclampsAndNotifies) {
    auto& slider = tw->Create<engine::Slider>("Slider");
    slider.SetValue(0.8f);
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider.SetMaxValue(0.5f);
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.value(), 0.5f);
    EXPECT_EQ(seen, std::vector<float>{0.5f});
    EXPECT_TRUE(tw.LogContains("Slider 'Slider': value is not a number"));
}

// Three toggles in one group, with a record of their notices in order. Members are built in the
// order they are declared: the group must come before the toggles, because Make hands its address
// to each of them.
class ToggleGroupTest : public UiFixture {
public:
    engine::ToggleGroup& group = tw->Create<engine::ToggleGroup>("Modes");
    std::vector<engine::Toggle*> toggles{&Make("Free"), &Make("Career"), &Make("Snow")};
    // Built after the toggles, so no listener may run while they are being made. Make adds the
    // listener as its last step.
    std::string changes;

    engine::Toggle& Make(const char* name) {
        auto& t = tw->Create<engine::Toggle>(name);
        t.SetGroup(&group);
        // The listener keeps the name as a pointer, which is fine for the string literals passed
        // here but would not be for a temporary string.
        t.onValueChanged.AddListener([this, name](bool on) { changes += std::string(name) + (on ? "+ " : "- "); });
        return t;
    }
    std::vector<bool> States() const {
        std::vector<bool> on;
        for (auto* t : toggles) on.push_back(t->isOn());
        return on;
    }
};

// The old toggle reports off before the new one reports on, so a listener to "Snow+" finds "Free"
// already off.
TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOff) {
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, "Free+ Free- Snow+ ");
}

// While the group forbids it, neither a call from code nor a click can turn off the last toggle.
// Setting allowSwitchOff makes the same click work.
TEST_F(ToggleGroupTest, TheLastToggleOnStaysOnUnlessTheGroupAllowsAllOff) {
    toggles[1]->SetIsOn(true);
    toggles[1]->SetIsOn(false);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(events().Click(toggles[1]->gameObject()), "");
    EXPECT_TRUE(toggles[1]->isOn());

    group.allowSwitchOff = true;
    events().Click(toggles[1]->gameObject());
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
}

TEST_F(ToggleGroupTest, ALeavingToggleNoLongerTurnsOthersOff) {
    toggles[0]->SetIsOn(true);
    // Deactivating takes the toggle out of the group's rule but leaves its own state on. That is
    // why two toggles read as on below.
    toggles[0]->gameObject().SetActive(false);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false}));
    // Coming back on while another is on: the returning one wins.
    toggles[0]->gameObject().SetActive(true);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

// The limit counts characters, not bytes: "Grö" is three characters but four bytes in UTF-8. It
// cuts text already in the field as well as text set later, and a negative limit is refused,
// leaving 3.
TEST_F(UiFixture, InputFieldCutsTextToItsLimitInCharacters) {
    auto& field = tw->Create<engine::InputField>("Name");
    field.SetText("Größe");
    field.SetCharacterLimit(3);
    EXPECT_EQ(field.text(), "Grö");
    field.SetText("Patrolman");
    EXPECT_EQ(field.text(), "Pat");
    field.SetCharacterLimit(-1);
    EXPECT_EQ(field.characterLimit(), 3);
    EXPECT_TRUE(tw.LogContains("InputField 'Name': character limit must be 0 (none) or more, got -1"));
}

// Has no label, so its tests are named by their index in the table.
struct FillCase {
    float set;
    float expected;
};

class FillAmountTest : public UiFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillAmountTest, IsClampedToZeroToOne) {
    auto& gauge = tw->Create<engine::Image>("Fuel");
    // Starts from 0.3, a value that is not a clamping limit, so the NaN row can show that the
    // earlier amount was kept.
    gauge.SetFillAmount(0.3f);
    gauge.SetFillAmount(GetParam().set);
    EXPECT_EQ(gauge.fillAmount(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Amounts, FillAmountTest,
                         ::testing::Values(FillCase{0.4f, 0.4f}, FillCase{1.2f, 1}, FillCase{-0.5f, 0},
                                           FillCase{std::nanf(""), 0.3f}));

// Groups on a panel and on the widget inside it.
struct GroupCase {
    // The members describe a group on the panel (outer) and one on the widget inside it (inner),
    // and then the state the widget should end up with.
    const char* label;
    float outerAlpha, innerAlpha;
    bool outerInteractable, innerIgnoresParents, outerEnabled;
    engine::GroupState expected;
};

class CanvasGroupTest : public UiFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CanvasGroupTest, NestedGroupsCombine) {
    const GroupCase& c = GetParam();
    engine::RectTransform& panel = Place("Panel", {{640, 360}, {400, 400}});
    engine::RectTransform& widget = Place("Widget", {{640, 360}, {100, 100}}, &panel.transform());
    auto* outer = panel.gameObject().AddComponent<engine::CanvasGroup>();
    outer->SetAlpha(c.outerAlpha);
    outer->SetInteractable(c.outerInteractable);
    outer->SetEnabled(c.outerEnabled);
    auto* inner = widget.gameObject().AddComponent<engine::CanvasGroup>();
    inner->SetAlpha(c.innerAlpha);
    inner->SetIgnoreParentGroups(c.innerIgnoresParents);

    // The state is asked for in two ways, directly here and by a walk over the UI below. Both must
    // give the same answer, or a widget could be drawn in one state and treated as being in
    // another.
    const engine::GroupState state = engine::CanvasGroup::StateOf(widget.gameObject());
    EXPECT_FLOAT_EQ(state.alpha, c.expected.alpha);
    EXPECT_EQ(state.interactable, c.expected.interactable);

    // The tree walk the window draws from agrees.
    engine::GroupState walked;
    engine::VisitUi(engine::UiSystem::Of(tw.world()), engine::UiOrder::BackToFront, [&](const engine::UiNode& n) {
        // Compares addresses to pick out the widget's own node, since the walk can also pass other
        // objects.
        if (&n.object == &widget.gameObject()) walked = n.group;
        return false;
    });
    EXPECT_FLOAT_EQ(walked.alpha, c.expected.alpha);
    EXPECT_EQ(walked.interactable, c.expected.interactable);
}

// Alphas multiply, 0.5 × 0.5 = 0.25, after each is limited to 0 to 1: in "AlphaClamped" 3 and -1
// become 1 and 0, giving 0 and not -3. One locked group locks what is inside it, unless the inner
// group ignores its parents or the outer one is disabled.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasGroupTest,
    ::testing::Values(GroupCase{"AlphasMultiply", 0.5f, 0.5f, true, false, true, {0.25f, true, true}},
                      GroupCase{"OuterLocks", 1, 0.8f, false, false, true, {0.8f, false, true}},
                      GroupCase{"InnerIgnoresParents", 0.5f, 0.8f, false, true, true, {0.8f, true, true}},
                      GroupCase{"DisabledOuterCountsForNothing", 0.1f, 0.5f, false, false, false, {0.5f, true, true}},
                      GroupCase{"AlphaClamped", 3, -1, true, false, true, {0, true, true}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace ui_test
