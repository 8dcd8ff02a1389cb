/*
 * Tests the callers of the ads facade against a recording one: the shared reward alternation, the
 * loading screen's timing, the test panel's buttons and the stored switch for adverts. Calls are
 * compared as an ordered list of names, so both a missing and an extra call fail. No ad SDK takes
 * part, and time moves only when a test steps the world.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/ads/LoadingAds.h"
#include "game/ads/PreferenceManager.h"
#include "game/ads/showAD.h"
#include "support/TestWorld.h"
#include "support/ads/RecordingAds.h"

namespace ads_test {
namespace {

using Corvane_Mediation::CV_AdsCall;
using Corvane_Mediation::LoadingAds;
using Corvane_Mediation::PreferenceManager;
using Corvane_Mediation::showAD;
using testing_support::RecordingAds;
using testing_support::TestWorld;
using Calls = std::vector<std::string>;

class FacadeTest : public ::testing::Test {
protected:
    // Notify is static and would outlive the test, while the continuations set here capture the
    // test's locals by reference.
    ~FacadeTest() override { LoadingAds::Notify = nullptr; }
    TestWorld tw;
    RecordingAds& ads = tw->Create<RecordingAds>("Ads");
};

TEST_F(FacadeTest, RewardedRequestsAlternateFormatsWhateverTheOutcome) {
    int rewards = 0;
    auto grant = [&] { ++rewards; };
    ads.videoReady = false;
    ads.rewardedInterstitialReady = true;
    // The turns go video, rewarded interstitial, video. Only the second format is ready, so three
    // requests give one reward.
    for (int i = 0; i < 3; ++i) ads.showRewardADsBoth(grant);
    EXPECT_EQ(ads.calls, (Calls{"showRewardVideo", "showRewardInt", "showRewardVideo"}));
    EXPECT_EQ(rewards, 1) << "an empty format shows and grants nothing, yet the turn passes";
}

TEST_F(FacadeTest, TestEntryLogsTheReward) {
    ads.videoReady = true;
    ads.ShowRewardVideo();
    EXPECT_TRUE(tw.LogContains("RewardGiven"));
}

TEST_F(FacadeTest, FindAdsSeesOnlyALiveFacade) {
    EXPECT_EQ(CV_AdsCall::FindAds(), &ads);
    ads.gameObject().SetActive(false);
    EXPECT_EQ(CV_AdsCall::FindAds(), nullptr);
}

TEST_F(FacadeTest, LoadingScreenShowsTheInterstitialThenRunsTheContinuationEachTime) {
    int continued = 0;
    // Registered once, before the screen exists, yet it has to run at both showings below: the
    // screen doesn't use it up.
    ads.ShowInt([&] { ++continued; });
    LoadingAds* screen = nullptr;
    tw->Construct([&] {
        engine::GameObject& go = tw->CreateGameObject("Loading");
        // Inactive before the component is added, so that the screen doesn't start its sequence
        // until the handler is set and the loop activates it.
        go.SetActive(false);
        screen = go.AddComponent<LoadingAds>();
        screen->handler = &ads;
    });
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        ads.calls.clear();
        screen->gameObject().SetActive(true);
        // The checks fall between the screen's steps: at 0.15 s nothing has happened, at 0.25 s
        // the advert was requested, at 0.35 s the continuation has run, and at 0.5 s the screen is
        // hidden.
        tw.StepSeconds(0.15);
        EXPECT_TRUE(ads.calls.empty()) << "the interstitial waits 0.2 s";
        tw.StepSeconds(0.1);
        EXPECT_EQ(ads.calls, (Calls{"showInterstitialAD"}));
        EXPECT_EQ(continued, showing - 1);
        tw.StepSeconds(0.1);
        EXPECT_EQ(continued, showing) << "the continuation runs 0.1 s after the show request";
        EXPECT_TRUE(screen->gameObject().activeSelf());
        tw.StepSeconds(0.15);
        EXPECT_FALSE(screen->gameObject().activeSelf());
    }
}

TEST_F(FacadeTest, TimeScaledLoadingScreenHidesAtOnce) {
    LoadingAds* screen = nullptr;
    tw->Construct([&] {
        screen = tw->CreateGameObject("Loading").AddComponent<LoadingAds>();
        screen->IsTimeScaled = true;  // no handler: the screen still finishes
    });
    // At this same 0.35 s the screen of the previous test is still active; with IsTimeScaled set
    // it has already gone.
    tw.StepSeconds(0.35);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_TRUE(ads.calls.empty());
}

TEST_F(FacadeTest, TestPanelButtonsReachTheFacade) {
    showAD* panel = nullptr;
    engine::GameObject* reward = nullptr;
    tw->Construct([&] {
        reward = &tw->CreateGameObject("Reward");
        reward->SetActive(false);
        panel = tw->CreateGameObject("Panel").AddComponent<showAD>();
        panel->reward = reward;
    });
    ads.videoReady = true;
    panel->showBanner();
    panel->loadInter();
    panel->showInt();
    panel->bigBanner();
    panel->showReward();
    // One banner button asks for both small banners, and the big banner button passes position 6.
    // The recorded name carries that argument.
    EXPECT_EQ(ads.calls, (Calls{"showBanner1", "showBanner2", "loadInterstitialAD", "showInterstitialAD",
                                "showBigBannerAD 6", "showRewardVideo"}));
    // The panel's reward callback activates this object, which was created inactive.
    EXPECT_TRUE(reward->activeSelf());
}

TEST_F(FacadeTest, PanelButtonsWithoutAFacadeDoNothing) {
    tw->Destroy(&ads.gameObject());
    // The step lets the destruction take effect before the panel looks for a facade.
    tw.Step();
    showAD& panel = tw->Create<showAD>("Panel");
    panel.showBanner();
    panel.showReward();
    panel.bigBanner();
    SUCCEED();
}

TEST(PreferenceManager, AdsAreEnabledWhileRemoveAdsIsZero) {
    TestWorld tw;
    EXPECT_TRUE(PreferenceManager::GetAdsStatus()) << "a missing key reads as 0";
    PreferenceManager::SetAdsStatus(1);
    EXPECT_EQ(engine::Prefs::GetInt("RemoveAds"), 1);
    EXPECT_FALSE(PreferenceManager::GetAdsStatus());
    PreferenceManager::SetAdsStatus(0);
    EXPECT_TRUE(PreferenceManager::GetAdsStatus());
}

}  // namespace
}  // namespace ads_test
