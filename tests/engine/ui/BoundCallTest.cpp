// Calls bound in scenes: resolved by name when the event fires.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace ui_test {

class LevelMenu : public engine::Behaviour {
    PATROL_OBJECT(LevelMenu, engine::Behaviour);
    int openedLevel = -1;
    float volume = -1;
    void OpenLevel(int level) { openedLevel = level; }
    void SetVolume(float v) { volume = v; }
};

// Bound calls find operations by these texts, not by the C++ names; "OpenLvl" below fails because
// it is not registered here.
PATROL_REFLECT(LevelMenu) {
    type.method("OpenLevel", &LevelMenu::OpenLevel);
    type.method("SetVolume", &LevelMenu::SetVolume);
}

namespace {

using engine::BoundCall;
using engine::Ref;

class BoundCallTest : public UiFixture {
public:
    LevelMenu& menu = tw->Create<LevelMenu>("Menu");
    // The box is a centre and a size, so the button spans 540 to 740 by 310 to 410 and a tap at
    // {640, 360} hits it.
    engine::Button& play = Widget<engine::Button>("Play", {{640, 360}, {200, 100}});
};

TEST_F(BoundCallTest, ReachesTheOperationWithItsFixedArgument) {
    engine::GameObject& panel = tw->CreateGameObject("Panel");
    // The target is a game object here, so the type name picks which of its components receives
    // the call.
    play.onClick.AddBoundCall({&menu.gameObject(), "LevelMenu", "OpenLevel", 3});
    // On the object itself, and on a component given directly.
    play.onClick.AddBoundCall({&panel, "GameObject", "SetActive", false});
    play.onClick.AddBoundCall({&menu, "", "SetVolume", 0.5f});

    Tap({640, 360});
    EXPECT_EQ(menu.openedLevel, 3);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(menu.volume, 0.5f);
    // An empty log shows that the three calls resolved without an error, beyond having had their
    // effect.
    EXPECT_TRUE(tw.TakeLog().empty());
}

TEST_F(BoundCallTest, PassesTheEventsValueWhenAskedTo) {
    auto& slider = Widget<engine::Slider>("Volume", {{640, 100}, {400, 40}});
    BoundCall call{&menu, "LevelMenu", "SetVolume"};
    // The call carries no fixed argument; the slider's new value fills the parameter instead, so
    // SetVolume receives 0.25.
    call.passEventArguments = true;
    slider.onValueChanged.AddBoundCall(call);
    slider.SetValue(0.25f);
    EXPECT_EQ(menu.volume, 0.25f);
}

TEST_F(BoundCallTest, ListenersRunInOrderAndRemovingThemKeepsBoundCalls) {
    std::string order;
    play.onClick.AddListener([&] { order += "a"; });
    // Sits between two listeners on purpose: the second one reads openedLevel, so "a1" proves the
    // call ran before it. Run after the listeners, it would give "a-1".
    play.onClick.AddBoundCall({&menu, "LevelMenu", "OpenLevel", 1});
    play.onClick.AddListener([&] {
        order += std::to_string(menu.openedLevel);
        // Changing the list from inside a listener affects the next click only.
        play.onClick.AddListener([&] { order += "late"; });
    });
    // An empty result means the click went through; a refused click returns the reason as text.
    EXPECT_EQ(play.Click(), "");
    EXPECT_EQ(order, "a1");

    play.onClick.RemoveAllListeners();
    // Reset, so that the 1 expected below can come from the second click alone.
    menu.openedLevel = -1;
    play.Click();
    // What remains is the bound call; the two first listeners and the one added during the click
    // are gone.
    EXPECT_EQ(play.onClick.size(), 1u);
    EXPECT_EQ(menu.openedLevel, 1);
}

// The call is a function because its target belongs to the fixture, which does not exist yet when
// the cases are listed. The error is the part of the message after the event and widget prefix.
struct FailureCase {
    const char* label;
    std::function<BoundCall(BoundCallTest&)> call;
    const char* error;
};

class BoundCallFailureTest : public BoundCallTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BoundCallFailureTest, LogsOneErrorAndTheRestStillRuns) {
    // Added before the counting listener, so that a count of 1 shows the failure did not stop what
    // follows it.
    play.onClick.AddBoundCall(GetParam().call(*this));
    int after = 0;
    play.onClick.AddListener([&] { ++after; });
    tw.Step();  // lets a destroyed target go
    // Drops what the setup logged, leaving the tap's own messages to count.
    tw.TakeLog();

    Tap({640, 360});
    const auto log = tw.TakeLog();
    // Must stop the test on a mismatch, since log[0] is read next.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log[0].text, std::string("onClick of Button 'Canvas/Play': ") + GetParam().error);
    EXPECT_EQ(after, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoundCallFailureTest,
    ::testing::Values(FailureCase{"DestroyedTarget",
                                  [](BoundCallTest& t) {
                                      // The call is built while the menu still exists; after the
                                      // destruction nothing may use t.menu again.
                                      BoundCall call{&t.menu, "LevelMenu", "OpenLevel", 3};
                                      engine::Destroy(t.menu.gameObject());
                                      return call;
                                  },
                                  "the target of LevelMenu.OpenLevel is missing (destroyed or never set)"},
                      FailureCase{"UnknownOperation",
                                  [](BoundCallTest& t) {
                                      return BoundCall{&t.menu, "LevelMenu", "OpenLvl", 3};
                                  },
                                  "LevelMenu has no operation OpenLvl"},
                      FailureCase{"UnknownType",
                                  [](BoundCallTest& t) {
                                      return BoundCall{&t.menu, "LevelMenuX", "OpenLevel", 3};
                                  },
                                  "no component type named LevelMenuX for LevelMenuX.OpenLevel"},
                      FailureCase{"ComponentNotOnTarget",
                                  [](BoundCallTest& t) {
                                      // Slider is a known type, unlike LevelMenuX above, but the
                                      // menu's object does not carry one.
                                      return BoundCall{&t.menu, "Slider", "SetValue", 1};
                                  },
                                  "'Menu' has no Slider for Slider.SetValue"},
                      FailureCase{"WrongArgumentType",
                                  [](BoundCallTest& t) {
                                      // The argument count is right here, so the type check is
                                      // what fails; the message counts arguments from 1.
                                      return BoundCall{&t.menu, "LevelMenu", "OpenLevel", "three"};
                                  },
                                  "OpenLevel argument 1: expected int, got text"},
                      FailureCase{"MissingArgument",
                                  [](BoundCallTest& t) {
                                      return BoundCall{&t.menu, "LevelMenu", "OpenLevel"};
                                  },
                                  "OpenLevel takes 1 argument, got 0"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace ui_test
