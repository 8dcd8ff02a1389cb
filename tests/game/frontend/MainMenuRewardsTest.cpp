/*
 * Checks the coins and the car that a daily reward grants, first by calling Claim directly for a
 * table of days, then by raising the reward component's claim event. The event test follows the
 * menu through disabling and enabling, using the coin balance as a count of how many times a claim
 * was heard.
 */
#include <gtest/gtest.h>

#include "MenuHarness.h"
#include "game/boot/PrefsManager.h"
#include "platform/services/DailyRewards.h"
#include "support/TestWorld.h"

namespace frontend_test {
namespace {

using testing_support::TestWorld;

struct ClaimCase {
    int day;
    int coins;
    bool unlocksCarThree;
};

class MainMenuClaimTest : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(MainMenuClaimTest, DayGrantsItsReward) {
    const ClaimCase& c = GetParam();
    TestWorld tw;
    // A balance above zero shows that the reward is added and does not replace it: day 2 gives 100
    // + 2000 = 2100.
    PrefsManager::SetCoinsValue(100);
    // Gives the days that unlock nothing a known value to leave alone, while day 7 moves it from 1
    // to 3.
    PrefsManager::SetLastJeepUnlock(1);
    MenuHarness h(tw.world());
    tw.Step(1);
    h.menu->Claim(c.day);
    EXPECT_TRUE(tw.LogContains("Day=" + std::to_string(c.day)));
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 100 + c.coins);
    EXPECT_EQ(PrefsManager::GetPlayerState(3), c.unlocksCarThree ? 1 : 0);
    EXPECT_EQ(PrefsManager::GetLastJeepUnlock(), c.unlocksCarThree ? 3 : 1) << "the unlocked car is the latest one";
}

// Days 0 and 8 lie just outside the seven rewards: they grant nothing, yet the day is still
// logged.
INSTANTIATE_TEST_SUITE_P(Days, MainMenuClaimTest,
                         ::testing::Values(ClaimCase{1, 1000, false}, ClaimCase{2, 2000, false},
                                           ClaimCase{3, 5000, false}, ClaimCase{4, 10000, false},
                                           ClaimCase{5, 15000, false}, ClaimCase{6, 25000, false},
                                           ClaimCase{7, 0, true}, ClaimCase{8, 0, false}, ClaimCase{0, 0, false}),
                         [](const auto& info) { return "Day" + std::to_string(info.param.day); });

// The menu hears the daily-reward component's claims while it is enabled, the
// component found by type when the scene does not name it.
TEST(MainMenuClaimEventTest, ClaimsAreGrantedWhileTheMenuIsEnabled) {
    TestWorld tw;
    services::DailyRewards* rewards = nullptr;
    // The callback runs inside the harness's construction, so the component exists before the menu
    // wakes and looks for it.
    MenuHarness h(tw.world(), [&](MainMenu_KT&) {
        rewards = tw->CreateGameObject("DailyRewards").AddComponent<services::DailyRewards>();
    });
    tw.Step(1);
    rewards->onClaim.Invoke(2);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 2000);
    h.menu->SetEnabled(false);
    rewards->onClaim.Invoke(2);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 2000) << "a disabled menu has left the event";
    h.menu->SetEnabled(true);
    // 2000 + 1000 = 3000; a menu that had joined the event twice would reach 4000.
    rewards->onClaim.Invoke(1);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 3000) << "and joins it again, once";
}

}  // namespace
}  // namespace frontend_test
