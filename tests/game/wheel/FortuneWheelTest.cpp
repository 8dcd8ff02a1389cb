/*
 * Plays the fortune wheel from click to payout through a WheelHarness. A test picks the kinds of
 * spin in the setup, stores spins and coins, calls Build, aims the random draw with AimAt and
 * spins with SpinToPanel before it claims the prize. Results are read from the stored preferences
 * as well as from the texts on screen, because the two can part ways while coins are counting up.
 * Other tests cover the peg sounds and the lamps.
 */
#include <gtest/gtest.h>

#include "WheelHarness.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "game/boot/Data_KT.h"
#include "game/boot/PrefsManager.h"
#include "game/wheel/DotLight.h"
#include "game/wheel/WheelPrizes.h"

namespace wheel_test {
namespace {

using engine::Prefs;

TEST(FortuneWheel, WithoutAnySpinTheButtonAsksForAnAdvertThatAddsTwoSpins) {
    // No spins are stored, so the click goes to an advert instead of the wheel. The checks follow
    // with no step in between, so the two spins must be stored and shown by the time the click
    // returns.
    WheelHarness h({.timedTurn = false, .availableTurn = true, .coinsTurn = false});
    h.Build();
    EXPECT_EQ(h.timerText->text(), "Get Spins");
    EXPECT_TRUE(h.videoIcon->activeSelf());

    h.wheel->onClickSpinNow();
    EXPECT_EQ(Data_KT::AdType, FortuneWheel::kSpinsAdType);
    EXPECT_EQ(Prefs::GetInt("Spins", 0), 2);
    EXPECT_EQ(h.timerText->text(), "Spin Left: 2");
    EXPECT_FALSE(h.videoIcon->activeSelf());
    EXPECT_FALSE(h.wheel->spinning) << "the advert only adds spins";

    // Without adverts the click must change nothing. The expected 0 also relies on this harness
    // starting with a store of its own, since the first one ended with 2 spins.
    WheelHarness noAds({.coinsTurn = false, .withAds = false});
    noAds.Build();
    noAds.wheel->onClickSpinNow();
    EXPECT_EQ(Prefs::GetInt("Spins", 0), 0);
}

TEST(FortuneWheel, AStoredSpinIsTakenAndStoredBeforeTheWheelStops) {
    WheelHarness h;
    Prefs::SetInt("Spins", 2);
    h.Build();
    EXPECT_EQ(h.timerText->text(), "Spin Left: 2");
    h.wheel->onClickSpinNow();
    EXPECT_TRUE(h.wheel->spinning);
    EXPECT_EQ(h.timerText->text(), "Spin Left: 1");
    // The count is already down from 2 to 1 although no frame has run since the click, so leaving
    // the game during the spin cannot give the spin back.
    EXPECT_EQ(Prefs::GetInt("Spins", 0), 1);
    EXPECT_FALSE(h.spinButton->interactable());

    h.wheel->onClickSpinNow();  // ignored while spinning
    EXPECT_EQ(Prefs::GetInt("Spins", 0), 1);
}

TEST(FortuneWheel, TwelveSectorsStopOnTheDrawnTargetAfterTheExtraTurns) {
    WheelHarness h;
    Prefs::SetInt("Spins", 1);
    h.Build();
    // Twelve sectors share 360 degrees, which gives 30 each.
    EXPECT_EQ(h.wheel->anglePerReward, 30);
    WheelHarness::AimAt(5);
    ASSERT_TRUE(h.SpinToPanel());
    // 1230 is three whole turns, 1080 degrees, plus 150, and 150 is 5 times the 30 degrees of a
    // sector. The wheel therefore rests on target 5.
    EXPECT_FLOAT_EQ(h.wheel->WheelAngle(), 1230.0f);
    EXPECT_EQ(h.wheel->SelectedReward(), 5);
    EXPECT_EQ(h.Prize(), "pan");
    EXPECT_EQ(h.winText->text(), wheel::FindWheelPrize("pan")->panelText);
}

TEST(FortuneWheel, ThePegsTickOnTheFirstFreeSourceAndNotWhenAllFiveAreBusy) {
    WheelHarness h;
    h.Build();
    ASSERT_EQ(h.wheel->audSource.size(), 5u);
    // Ten seconds of sound, 441,000 samples at 44,100 a second, so the clip is still playing when
    // the peg is hit.
    auto busy = engine::AudioClip::Create("busy", 1, 44100, std::vector<float>(44100 * 10, 0.1f));
    h.wheel->audSource[0]->SetClip(busy);
    h.wheel->audSource[0]->Play();
    h.wheel->HitStart();
    EXPECT_EQ(h.wheel->audSource[1]->clip(), h.wheel->tingSound);

    // With all five sources playing, the tick has to be dropped. If it took over a source, that
    // source would hold tingSound in place of the busy clip.
    for (auto& source : h.wheel->audSource) {
        source->SetClip(busy);
        source->Play();
    }
    h.wheel->HitStart();
    for (auto& source : h.wheel->audSource) EXPECT_EQ(source->clip(), busy);
}

// One expected outcome per target. The single stored spin is used up by the spin itself, so
// `spins` is also the whole count left afterwards.
struct PrizeCase {
    int target;
    const char* prize;
    bool doubleOffered;
    int coins, spins, pans;  // granted by a plain claim
};

TEST(FortuneWheel, EachPrizeIsShownAndGrantedByItsClaim) {
    const PrizeCase cases[] = {
        {0, "1000", true, 1000, 0, 0}, {1, "spin", true, 0, 1, 0},        {3, "lost", false, 0, 0, 0},
        {5, "pan", true, 0, 0, 2},     {8, "jackpot", false, 1000, 2, 0},
    };
    for (const PrizeCase& c : cases) {
        SCOPED_TRACE(c.prize);
        WheelHarness h;
        Prefs::SetInt("Spins", 1);
        PrefsManager::SetCoinsValue(100);
        h.Build();
        WheelHarness::AimAt(c.target);
        ASSERT_TRUE(h.SpinToPanel());
        ASSERT_EQ(h.Prize(), c.prize);
        EXPECT_EQ(h.doubleButton->activeSelf(), c.doubleOffered);
        EXPECT_EQ(h.tryAgainButton->activeSelf(), std::string(c.prize) == "lost");

        h.wheel->GiveReward();
        // Two seconds let the panel close and the coin count-up finish before the totals are
        // compared.
        h.tw.StepSeconds(2);
        EXPECT_FALSE(h.winPanel->activeSelf());
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 100 + c.coins);
        EXPECT_EQ(Prefs::GetInt("Spins", 0), c.spins);
        EXPECT_EQ(Prefs::GetInt("pan", 0), c.pans);
        // Every coin prize in this table is 1000, so 100 + 1000 shows as "1,100"; the other prizes
        // leave "100".
        EXPECT_EQ(h.coinsText->text(), c.coins ? "1,100" : "100");

        h.wheel->GiveDoubleReward();  // nothing left on the panel
        h.tw.StepSeconds(2);
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 100 + c.coins);
    }
}

// The prize of 2000 is paid twice, 4000 in all. The panel has to close as soon as the advert is
// asked for, while the coins may take the following two seconds.
TEST(FortuneWheel, TheDoubledClaimAfterAnAdvertGrantsTwice) {
    WheelHarness h;
    Prefs::SetInt("Spins", 1);
    PrefsManager::SetCoinsValue(0);
    h.Build();
    WheelHarness::AimAt(2);
    ASSERT_TRUE(h.SpinToPanel());
    ASSERT_EQ(h.Prize(), "2000");
    h.wheel->WatchVideoSpinReward();
    EXPECT_EQ(Data_KT::AdType, FortuneWheel::kDoubleAdType);
    EXPECT_FALSE(h.winPanel->activeSelf());
    h.tw.StepSeconds(2);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 4000);
}

// Coins earned or spent anywhere while the wheel is open all reach the stored
// total, however they interleave with the wheel's own count-ups.
TEST(FortuneWheel, TheStoredCoinTotalAccountsForEveryGrantAndCost) {
    // With stored and timed spins off, each spin has to be paid for with coins, which the test
    // checks as spinType 3. `expected` is a running sum kept beside the game: each round takes off
    // the cost, adds the prize and adds the 500 from the advert.
    WheelHarness h({.availableTurn = false, .coinsTurn = true});
    const int start = 5000;
    PrefsManager::SetCoinsValue(start);
    h.Build();
    int expected = start;
    for (int target : {0, 9, 2, 6, 3}) {
        WheelHarness::AimAt(target);
        ASSERT_EQ(h.wheel->spinType, 3);
        ASSERT_TRUE(h.SpinToPanel());
        expected -= h.wheel->cost;
        EXPECT_EQ(PrefsManager::GetCoinsValue(), expected) << "a paid spin costs at once";
        const wheel::WheelPrize* prize = wheel::FindWheelPrize(h.Prize());
        ASSERT_NE(prize, nullptr);
        const bool doubled = target == 2;
        if (doubled)
            h.wheel->WatchVideoSpinReward();
        else
            h.wheel->GiveReward();
        expected += prize->coins * (doubled ? 2 : 1);
        // The advert pays while the wheel is still counting. A count-up that stored its own
        // starting total plus the prize at the end would wipe out these 500 coins.
        h.tw.Step(10);  // mid count-up: an advert elsewhere pays 500
        Data_KT::AdType = 0;
        Data_KT::RewardedAdWatched();
        expected += 500;
        h.tw.StepSeconds(2);
        EXPECT_EQ(PrefsManager::GetCoinsValue(), expected);
    }
    h.wheel->onClickSpinNow();
    expected -= h.wheel->cost;
    // The spin is cut off before any claim, so its cost stays spent and no prize is added.
    h.tw.StepSeconds(1.2);
    h.wheel->gameObject().SetActive(false);  // the screen closes mid-spin
    EXPECT_EQ(PrefsManager::GetCoinsValue(), expected);
}

TEST(FortuneWheel, ACountUpCutShortByClosingTheScreenStillCredits) {
    WheelHarness h;
    Prefs::SetInt("Spins", 1);
    PrefsManager::SetCoinsValue(0);
    h.Build();
    WheelHarness::AimAt(6);
    ASSERT_TRUE(h.SpinToPanel());
    h.wheel->GiveReward();
    // Five frames are far too few to finish the count, so closing the screen has to store the
    // remainder at once. Opening it again must neither resume the count nor credit the 5000 a
    // second time.
    h.tw.Step(5);
    EXPECT_TRUE(h.wheel->CountingUp());
    h.wheel->gameObject().SetActive(false);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 5000);
    h.wheel->gameObject().SetActive(true);
    h.tw.StepSeconds(2);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 5000);
    EXPECT_EQ(h.coinsText->text(), "5,000");
}

TEST(FortuneWheel, LampsBlinkWhileIdleAndChaseWhileSpinning) {
    WheelHarness h;
    Prefs::SetInt("Spins", 1);
    h.Build();
    ASSERT_EQ(h.wheel->lightObjs.size(), 24u);
    // Integer division makes this 11, although the harness sets up 24 lamps.
    EXPECT_EQ(h.wheel->anglePerLight, 360 / 31);
    const auto lit = [&] {
        // IsShowing counts as 0 or 1 in the sum, which gives the number of lamps that show the lit
        // dot.
        int on = 0;
        for (auto& lamp : h.wheel->lightObjs) on += lamp->IsShowing(h.wheel->dots[1]);
        return on;
    };
    EXPECT_EQ(lit(), 12) << "odd lamps on first";
    EXPECT_TRUE(h.wheel->lightObjs[1]->IsShowing(h.wheel->dots[1]));
    // A little over 0.2 seconds is enough for one blink: the even lamps take over from the odd
    // ones, and the number lit stays at 12.
    h.tw.StepSeconds(0.21);
    EXPECT_TRUE(h.wheel->lightObjs[0]->IsShowing(h.wheel->dots[1]));
    EXPECT_EQ(lit(), 12);
    h.wheel->onClickSpinNow();
    h.tw.StepSeconds(0.07);
    EXPECT_EQ(lit(), 6) << "three chasers of two lamps";
}

}  // namespace
}  // namespace wheel_test
