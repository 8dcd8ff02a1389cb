/*
 * Follows rewarded videos and rewarded interstitials from load to payment on a simulated ads
 * platform. Each test starts the mediation, shows an advert with a callback that counts payments,
 * acts as the player would and then compares payments, status and the analytics events sent. The
 * two formats pay at different moments: the main network's video when it opens, the rewarded
 * interstitial when it is dismissed. Failed loads, failed openings, the hand-over to the second
 * network and the alternation between the formats are covered as well.
 */
#include <gtest/gtest.h>

#include "MediationFixture.h"

namespace ads_test {
namespace {

using adsdk::AdFormat;
using adsdk::Network;
using adsdk::PlayerAction;

// Counts the rewards a caller grants.
class RewardedTest : public MediationTest {
protected:
    // The delegate captures the fixture by pointer, so it must not be called after the test has
    // ended.
    Corvane_Admob::RewardUserDelegate Grant() {
        return [this] { ++rewards; };
    }
    int rewards = 0;
};

TEST_F(RewardedTest, VideoPaysOnceWhenItOpensAndReloadsAfterTheClose) {
    Started();
    // Drops the start-up events, so that the exact list compared below begins with the show call.
    TakeEvents();
    ASSERT_TRUE(admob->checkRewardAD());
    admob->showRewardVideo(Grant());
    tw.Step(1);
    EXPECT_EQ(rewards, 1) << "paid on open, before the player could close it";
    // The video's status still reads Loaded while it is on screen, whereas the rewarded
    // interstitial's reads NotLoaded at the same point in the next test.
    EXPECT_EQ(Corvane_Admob::rewardADs_Status, AdsLoadingStatus::Loaded);
    Act(PlayerAction::Complete);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(LinesWith("Rewarded ad granted a reward: "), 1u);
    // The comparison covers order as well as content: the next load request has to come after the
    // close, not at the moment of opening.
    EXPECT_EQ(Only(TakeEvents(), "CV_Admob_rAd_"),
              (Names{"CV_Admob_rAd_ShowCall_H_Ecpm", "CV_Admob_rAd_WillDisplay_H_Ecpm", "CV_Admob_rAd_Displayed_H_Ecpm",
                     "CV_Admob_rAd_Loaded_H_Ecpm", "CV_Admob_rAd_Closed_H_Ecpm", "CV_Admob_rAd_LoadRequest_H_Ecpm"}));
    Settle();
    EXPECT_TRUE(admob->checkRewardAD()) << "the close asked for the next one";
}

TEST_F(RewardedTest, InterstitialPaysOnceWhenDismissedAndReloads) {
    Started();
    TakeEvents();
    ASSERT_TRUE(admob->checkRewardIntAD());
    admob->showRewardInt(Grant());
    tw.Step(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Corvane_Admob::rewardInterstitial_Status, AdsLoadingStatus::NotLoaded);
    // The platform answers a refused action with a non-empty text, so closing early is rejected
    // and leaves the advert on screen for the Complete that follows.
    EXPECT_NE(platform->ActOnFullScreen(PlayerAction::Close), "") << "not before the countdown ends";
    Act(PlayerAction::Complete);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Only(TakeEvents(), "CV_Admob_riAd_"),
              (Names{"CV_Admob_riAd_ShowCall_H_Ecpm", "CV_Admob_riAd_Displayed_H_Ecpm", "CV_Admob_riAd_Closed_H_Ecpm",
                     "CV_Admob_riAd_LoadRequest_H_Ecpm"}));
}

TEST_F(RewardedTest, FailedLoadsFreeBothRewardedSlotsAndNothingIsPaid) {
    struct Case {
        AdFormat format;
        adsdk::FillMode fill;
    };
    // Both formats are tried with both ways of getting no advert, and all four must end in
    // NoInventory.
    const Case cases[] = {
        {AdFormat::Rewarded, adsdk::FillMode::NoFill},
        {AdFormat::Rewarded, adsdk::FillMode::Neither},
        {AdFormat::RewardedInterstitial, adsdk::FillMode::NoFill},
        {AdFormat::RewardedInterstitial, adsdk::FillMode::Neither},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(adsdk::ToString(c.format)) +
                     (c.fill == adsdk::FillMode::Neither ? " neither" : " no fill"));
        MediationRig rig;
        ASSERT_EQ(rig.platform->Configure(Network::Main, c.format, {.fill = c.fill}), "");
        rig.Started();
        const bool video = c.format == AdFormat::Rewarded;
        const AdsLoadingStatus status =
            video ? Corvane_Admob::rewardADs_Status : Corvane_Admob::rewardInterstitial_Status;
        EXPECT_EQ(status, AdsLoadingStatus::NoInventory);
        int paid = 0;
        if (video)
            rig.admob->showRewardVideo([&] { ++paid; });
        else
            rig.admob->showRewardInt([&] { ++paid; });
        rig.Settle();
        EXPECT_EQ(paid, 0);
        EXPECT_FALSE(rig.platform->FullScreen().has_value());
        // Empties the event list, so that the count below covers only the load asked for
        // explicitly. A slot still marked as loading would give 0 instead of 1.
        rig.TakeEvents();
        if (video)
            rig.admob->loadRewardVideoAD();
        else
            rig.admob->loadRewardInt();
        const Names events = rig.TakeEvents();
        EXPECT_EQ(Only(events, "LoadRequest_H_Ecpm").size(), 1u) << "the guard lets the next load through";
    }
}

TEST_F(RewardedTest, SecondNetworkVideoPaysOnlyWhenWatchedToTheEnd) {
    struct Case {
        PlayerAction action;
        int rewards;
        bool backToHighTier;
    };
    // Watching to the end pays 1 and returns to the high tier. Skipping pays 0 and leaves
    // RewardVideo_High_Ecpm false.
    for (const Case c : {Case{PlayerAction::Complete, 1, true}, Case{PlayerAction::Skip, 0, false}}) {
        SCOPED_TRACE(adsdk::ToString(c.action));
        MediationRig rig;
        ASSERT_EQ(rig.platform->Configure(Network::Main, AdFormat::Rewarded, {.openFails = true}), "");
        rig.Started();
        int paid = 0;
        rig.admob->showRewardVideo([&] { ++paid; });  // fails to open: hand-over and a load there
        rig.Settle();
        EXPECT_EQ(paid, 0);
        EXPECT_TRUE(Corvane_Admob::VireoRewarded);
        EXPECT_EQ(MediationRig::Count(rig.TakeEvents(), "CV_Admob_rAd_NoInventery_H_Ecpm"), 1u);

        rig.admob->showRewardVideo([&] { ++paid; });
        // A short settle is enough for the advert to open, and it is still on screen when the
        // player's action follows.
        rig.Settle(0.1);
        ASSERT_TRUE(rig.platform->FullScreen().has_value());
        EXPECT_EQ(rig.platform->FullScreen()->network, Network::Second);
        rig.Act(c.action);
        EXPECT_EQ(paid, c.rewards);
        EXPECT_EQ(Corvane_Admob::RewardVideo_High_Ecpm, c.backToHighTier);
        EXPECT_EQ(rig.tw.LogContains("Vireo Ads Rewarded Ad Completed"), c.rewards == 1);
        rig.Settle();
        EXPECT_EQ(paid, c.rewards) << "never paid twice";
    }
}

TEST_F(RewardedTest, RewardedInterstitialThatFailsToOpenIsNotPaidAndIsReplacedOnceUsedUp) {
    Configure(Network::Main, AdFormat::RewardedInterstitial, {.openFails = true});
    Started();
    TakeEvents();
    admob->showRewardInt(Grant());
    Settle();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(LinesWith("Admob:riad:FailedToShow:HCPM"), 1u);
    EXPECT_EQ(Count(TakeEvents(), "CV_Admob_riAd_LoadRequest_H_Ecpm"), 1u)
        << "the SDK used the advert up, so a fresh one is asked for";
    // Openings succeed again from here, so the second show tests the replacement advert and must
    // bring the count from 0 to exactly 1.
    Configure(Network::Main, AdFormat::RewardedInterstitial, {.openFails = false});
    Settle();
    admob->showRewardInt(Grant());
    Settle(0.1);
    Act(PlayerAction::Complete);
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedTest, AlternationRunsOnTheRealImplementationWhateverTheOutcome) {
    Configure(Network::Main, AdFormat::RewardedInterstitial, {.fill = adsdk::FillMode::NoFill});
    Started();
    TakeEvents();
    for (int i = 0; i < 3; ++i) {
        admob->showRewardADsBoth(Grant());
        Settle(0.1);
        // The second round has no advert on screen because the rewarded interstitial got no fill,
        // so there is nothing to act on.
        if (platform->FullScreen()) Act(PlayerAction::Complete);
        Settle();
    }
    // Three rounds give video, rewarded interstitial, video. The turn moves on even though the
    // middle one shows nothing, which is why two rewards are paid and not three.
    EXPECT_EQ(Only(TakeEvents(), "ShowCall"),
              (Names{"CV_Admob_rAd_ShowCall_H_Ecpm", "CV_Admob_riAd_ShowCall_H_Ecpm", "CV_Admob_rAd_ShowCall_H_Ecpm"}));
    EXPECT_EQ(rewards, 2) << "the empty rewarded interstitial paid nothing";
}

}  // namespace
}  // namespace ads_test
