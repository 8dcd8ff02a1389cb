/*
 * Presses the main menu's buttons in code and checks what they leave behind: panels shown or
 * hidden, the effects source playing, coins granted and labels updated. Panel switching is table
 * driven and goes through the engine's type information by name; other tests call the menu's
 * methods directly. The fixture steps the world once before a test body runs, so the menu has
 * already had a frame when something is pressed. The last test builds a bare menu without the
 * harness, to show that its operations tolerate unset references.
 */
#include <gtest/gtest.h>

#include "MenuHarness.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "support/AllocationCount.h"
#include "support/TestWorld.h"

namespace frontend_test {
namespace {

using testing_support::TestWorld;

class MainMenuPanelsTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the frame is stepped with the menu already in
    // the world. tw has to stay declared ahead of h, whose initialiser uses it.
    MainMenuPanelsTest() { tw.Step(1); }
    TestWorld tw;
    MenuHarness h{tw.world()};
};

struct MenuPanelCase {
    const char* operation;  // of MainMenu_KT, as a scene button calls it
    const char* panel;      // the MainMenu_KT field holding the panel
    bool opened;            // before the operation the panel is in the other state
};

class MainMenuPanelSwitchTest : public MainMenuPanelsTest, public ::testing::WithParamInterface<MenuPanelCase> {};

TEST_P(MainMenuPanelSwitchTest, OperationSwitchesItsPanelAndClicks) {
    const MenuPanelCase& c = GetParam();
    const engine::TypeInfo& type = engine::TypeOf<MainMenu_KT>();
    // The field is read as a Ref to the base Object, so a cast is needed to reach SetActive. A
    // field that is empty or holds another kind of object gives null and stops the test at the
    // assertion.
    auto* panel = dynamic_cast<engine::GameObject*>(
        type.FindField(c.panel)->get(*h.menu).as<engine::Ref<engine::Object>>().get());
    ASSERT_NE(panel, nullptr);
    // The harness builds these panels hidden, so without this line the closing rows would pass
    // even if the operation did nothing.
    panel->SetActive(!c.opened);
    ASSERT_TRUE(type.Call(*h.menu, c.operation, {}).ok);
    EXPECT_EQ(panel->activeSelf(), c.opened);
    EXPECT_TRUE(h.effects->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Panels, MainMenuPanelSwitchTest,
                         ::testing::Values(MenuPanelCase{"ShowSettingsPanel", "settingPannel", true},
                                           MenuPanelCase{"BackfromSettingPannel", "settingPannel", false},
                                           MenuPanelCase{"QuitBtnEvent", "ExitDialog", true},
                                           MenuPanelCase{"No", "ExitDialog", false},
                                           MenuPanelCase{"PlayButtonClick", "ModeSelection", true},
                                           MenuPanelCase{"ShowModeSelection", "Modes", true}),
                         [](const auto& info) { return std::string(info.param.operation); });

TEST_F(MainMenuPanelsTest, YesQuitsTheApplication) {
    h.menu->QuitBtnEvent();
    EXPECT_FALSE(tw->quitRequested());
    h.menu->Yes();
    tw.Step(1);
    EXPECT_TRUE(tw->quitRequested());
}

TEST_F(MainMenuPanelsTest, CloseAdsHidesTheGivenObject) {
    h.Modes->SetActive(true);
    h.menu->CloseAds(h.Modes);
    EXPECT_FALSE(h.Modes->activeSelf());
    h.menu->CloseAds(nullptr);  // nothing given: only the click
    EXPECT_TRUE(h.effects->isPlaying());
}

TEST_F(MainMenuPanelsTest, RewardedMessageShowsFiftyCoinsForTwoSeconds) {
    PrefsManager::SetCoinsValue(10);
    h.menu->RewardedToUser();
    // The coins are granted at once, 10 + 50 = 60, before any time passes; the message alone is
    // timed.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 60);
    EXPECT_EQ(h.rewardedLabel->text(), "You are rewarded 50 Coins.");
    EXPECT_TRUE(h.rewarded->activeSelf());
    // 1.9 s falls just short of the two seconds and the further 0.2 s makes 2.1 s, so the pair
    // brackets the moment of hiding without relying on an exact frame.
    tw.StepSeconds(1.9);
    EXPECT_TRUE(h.rewarded->activeSelf());
    tw.StepSeconds(0.2);
    EXPECT_FALSE(h.rewarded->activeSelf());
}

TEST_F(MainMenuPanelsTest, CoinLabelsFollowTheBalance) {
    PrefsManager::SetCoinsValue(1234);
    tw.Step(1);
    EXPECT_EQ(h.CoinText->text(), "1234");
    EXPECT_EQ(h.CoinOnSpin->text(), "1234");
    PrefsManager::SetCoinsValue(-5);
    tw.Step(1);
    EXPECT_EQ(h.CoinText->text(), "-5") << "a negative balance shows as it is";
}

TEST_F(MainMenuPanelsTest, AQuietMenuFrameAllocatesNothing) {
    PrefsManager::SetCoinsValue(99);
    // These frames let the new balance reach the labels and let first-use allocations happen
    // before the count is taken. The ten frames that follow have an unchanged balance and must add
    // nothing.
    tw.Step(3);
    const uint64_t before = testing_support::AllocationCount();
    tw.Step(10);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
}

TEST(MainMenuMissingPartsTest, EveryOperationCopesWithNoPanelsMarksOrSound) {
    TestWorld tw;
    MainMenu_KT& menu = tw->Create<MainMenu_KT>("MainMenu");
    tw.Step(2);
    // Walking the registered operations covers a newly added one without editing this test. Each
    // argument defaults to 1, which is why Claim grants the first day's reward.
    for (const auto& op : engine::TypeOf<MainMenu_KT>().operations()) {
        SCOPED_TRACE(op.name);
        std::vector<engine::Value> args(op.arity, engine::Value(1));
        // CloseAds takes an object, so it gets null in place of the number.
        if (op.name == "CloseAds") args = {engine::Value(nullptr)};
        // Yes is left out because it asks the application to quit.
        if (op.name == "Yes") continue;
        EXPECT_TRUE(op.call(&menu, args).ok);
    }
    // Longer than the two-second reward message, so its delayed hiding also runs with no panel
    // set.
    tw.StepSeconds(3);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 50 + 1000) << "RewardedToUser and Claim(1) still grant";
}

}  // namespace
}  // namespace frontend_test
