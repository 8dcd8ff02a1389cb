// The spin-and-win screen of the menu, driven through its buttons.

#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "content/menu/MenuScene.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/wheel/FortuneWheel.h"
#include "game/wheel/WheelPrizes.h"

namespace content_test {
namespace {

constexpr const char* kWindow = "Canvas/FortuneWheel/Window";

TEST_F(MenuSceneTest, TheWheelOpensFromTheMenuSpinsForCoinsAndPaysOnClaim) {
    PrefsManager::SetCoinsValue(1000);
    // Loads the menu again after the balance is stored, so the scene starts with the 1000 coins
    // already in place.
    ASSERT_TRUE(tw->LoadSceneNow(content::kMenuSceneName));
    tw.Step(1);
    EXPECT_FALSE(Shown(kWindow));
    EXPECT_EQ(Click("Canvas/Wheel"), "");
    ASSERT_TRUE(Shown(kWindow));
    const std::string window = kWindow;
    EXPECT_EQ(At(window + "/Coins").GetComponent<engine::Text>()->text(), "1,000");

    EXPECT_EQ(Click(window + "/Spin"), "");
    auto* wheel = At(window).GetComponent<FortuneWheel>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->spinning);
    // The spin's price of 300 is taken at the start, not on claiming: 1000 - 300 = 700.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 700);
    const float early = wheel->WheelAngle();
    tw.StepSeconds(1);
    EXPECT_GT(wheel->WheelAngle(), early) << "the wheel turns";
    // Waits out the wheel's own duration, with 3.5 seconds on top for the win panel to appear.
    tw.StepSeconds(wheel->duration + 3.5);
    ASSERT_TRUE(Shown(window + "/WinPanel"));
    const std::string prize = wheel->SelectedPrize();
    // The outcome is read from the wheel and not assumed, as a loss is closed with a different
    // button from a win.
    const char* claim = prize == "lost" ? "/WinPanel/TryAgain" : "/WinPanel/Claim";
    EXPECT_EQ(Click(window + claim), "");
    tw.StepSeconds(2);
    EXPECT_FALSE(Shown(window + "/WinPanel"));
    const wheel::WheelPrize* won = wheel::FindWheelPrize(prize);
    ASSERT_NE(won, nullptr) << prize;
    // Holds for a loss too, which therefore needs its own entry in the prize table, or the lookup
    // above finds nothing.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 700 + won->coins) << prize;

    EXPECT_EQ(Click(window + "/Close"), "");
    EXPECT_FALSE(Shown(kWindow));
}

TEST_F(MenuSceneTest, TheWheelsButtonsAreOnScreenAndUncovered) {
    ASSERT_TRUE(tw->LoadSceneNow(content::kMenuSceneName));
    tw.Step(1);
    const char* menuButtons[] = {"Canvas/Wheel"};
    ExpectOnScreenAndUncovered(menuButtons, 56);
    // The menu's button had to be checked first; from here the wheel's window is open over it.
    Click("Canvas/Wheel");
    const char* wheelButtons[] = {"Canvas/FortuneWheel/Window/Spin", "Canvas/FortuneWheel/Window/GetSpins",
                                  "Canvas/FortuneWheel/Window/Close"};
    ExpectOnScreenAndUncovered(wheelButtons, 56);
}

}  // namespace
}  // namespace content_test
