/*
 * Runs SpiningManager for many random seeds and compares the coins it pays with the angle it stops
 * on. SpinnerScene builds a spinner with a chosen number of sections, a hidden reward panel and a
 * win text. The first test starts the spin through a rewarded advert with sections that divide the
 * circle evenly; the second calls SpinNow with sections that do not. Seeding comes before the
 * scene is built, so each seed repeats the same run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/boot/Data_KT.h"
#include "game/boot/PrefsManager.h"
#include "game/wheel/SpiningManager.h"
#include "support/TestWorld.h"

namespace wheel_test {
namespace {

struct SpinnerScene {
    explicit SpinnerScene(int sections) {
        tw->Construct([&] {
            spinner = &tw->Create<SpiningManager>("Spinner");
            spinner->section = sections;
            // Section i pays 100 times (i + 1), so no two sections pay the same and the amount
            // shows which one was chosen.
            for (int i = 0; i < sections; ++i) spinner->PrizeName.push_back(100 * (i + 1));
            panel = &tw->CreateGameObject("Reward");
            panel->SetActive(false);
            spinner->RewardPannel = panel;
            spinner->winText = tw->CreateGameObject("WinText").AddComponent<engine::Text>();
        });
        tw.Step();
    }
    // Steps until the reward panel opens. It also stops if the spinner can no longer be found, and
    // after 2000 steps at the latest, so callers must check the panel themselves.
    void RunOut() {
        for (int i = 0; i < 2000 && tw->FindObjectOfType<SpiningManager>() && !panel->activeSelf(); ++i) tw.Step();
    }
    testing_support::TestWorld tw;
    SpiningManager* spinner = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST(SpiningManager, EightSectionsAlwaysStopOnASectionAndGrantItsCoinsOnce) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        SpinnerScene s(8);
        EXPECT_EQ(s.spinner->totalAngle, 45);
        PrefsManager::SetCoinsValue(1000);
        Data_KT::AdType = 1;
        Data_KT::RewardedAdWatched();
        s.RunOut();
        ASSERT_TRUE(s.panel->activeSelf());
        EXPECT_EQ(s.spinner->finalAngle % 45, 0);
        // A final angle of 90, for example, gives section 2 and a prize of 300 coins, so the total
        // becomes 1300.
        const int section = s.spinner->finalAngle / 45;
        const int prize = 100 * (section + 1);
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000 + prize);
        EXPECT_EQ(s.spinner->winText->text(), std::to_string(prize) + " Coins");
        // After a little over four seconds the panel has closed by itself, and closing must not
        // pay the prize again.
        s.tw.StepSeconds(4.1);
        EXPECT_FALSE(s.panel->activeSelf());
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000 + prize);
    }
    // AdType is static and outlives the scenes, so it is put back for the tests that follow.
    Data_KT::AdType = 0;
}

TEST(SpiningManager, AnAngleThatMatchesNoSectionGrantsNothing) {
    // 7 sections of 51 degrees do not tile 360: most stops match none.
    int granted = 0, missed = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        SpinnerScene s(7);
        PrefsManager::SetCoinsValue(0);
        s.spinner->SpinNow();
        // The panel may never open when no section matches, so this runs a fixed number of steps
        // instead of waiting for it.
        for (int i = 0; i < 3000; ++i) s.tw.Step();
        // 360 / 7 is cut to 51, and seven such sections reach only 357. An angle of 102 matches
        // section 2; 100 matches none, and 357 would be an eighth section, which the second
        // condition shuts out.
        const bool matches = s.spinner->finalAngle % 51 == 0 && s.spinner->finalAngle / 51 < 7;
        EXPECT_EQ(PrefsManager::GetCoinsValue() != 0, matches) << s.spinner->finalAngle;
        (matches ? granted : missed) += 1;
    }
    EXPECT_GT(missed, 0);
}

}  // namespace
}  // namespace wheel_test
