/*
 * Follows the interstitial slot through loading, showing and closing, and through the switch to
 * the second network and back. Each test starts after a complete start-up, scripts the simulated
 * networks with Configure, plays the user with Act, and then compares the slot's status, the
 * analytics events and the shared flags. These live in statics that the fixture resets around each
 * test, so a test sees only its own requests.
 */
#include <gtest/gtest.h>

#include "MediationFixture.h"
#include "game/ads/PreferenceManager.h"

namespace ads_test {
namespace {

using adsdk::AdFormat;
using adsdk::Network;
using adsdk::PlayerAction;

class InterstitialTest : public MediationTest {
protected:
    void SetUp() override {
        Started();
        // Drops the start-up's events, so that later counts cover only what the test does.
        TakeEvents();
    }
    void LoadAndSettle() {
        admob->loadInterstitialAD();
        Settle();
    }
    // The status is shared by the class, not held by the instance.
    AdsLoadingStatus status() const { return Corvane_Admob::interstitial_Status; }
};

TEST_F(InterstitialTest, HighTierAdvertRunsThroughItsStatusesAndEventsInSdkOrder) {
    admob->loadInterstitialAD();
    EXPECT_EQ(status(), AdsLoadingStatus::Loading);
    Settle();
    EXPECT_TRUE(admob->checkInterstitialAD());
    EXPECT_EQ(status(), AdsLoadingStatus::Loading) << "a loaded advert leaves the slot Loading";
    // This second request leaves no trace in the events: the list below holds a single
    // LoadRequest.
    admob->loadInterstitialAD();  // refused: one is held

    admob->showInterstitialAD();
    // Set within the show call, before a frame has run.
    EXPECT_TRUE(CV_appOpenHandler::AdShowing);
    tw.Step(1);
    EXPECT_EQ(status(), AdsLoadingStatus::Loaded) << "opened, then the impression";
    Act(PlayerAction::Complete);
    EXPECT_EQ(status(), AdsLoadingStatus::NotLoaded);
    EXPECT_FALSE(admob->checkInterstitialAD()) << "destroyed after the close";
    // The order matters here: the Loaded event comes after Displayed, in step with the status,
    // which also turns Loaded only once the advert is on screen.
    EXPECT_EQ(Only(TakeEvents(), "CV_Admob_iAd_"),
              (Names{"CV_Admob_iAd_LoadRequest_H_Ecpm", "CV_Admob_iAd_WillDisplay_H_Ecpm",
                     "CV_Admob_iAd_Displayed_H_Ecpm", "CV_Admob_iAd_Loaded_H_Ecpm", "CV_Admob_iAd_Closed_H_Ecpm"}));
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].value("network", ""), "Admob");
    EXPECT_EQ(stats[0].value("placement", ""), "Admob_Interstitial");
    EXPECT_EQ(Corvane_Admob::Int_Vireo.size(), 0u) << "one entry per request, removed by the advert's events";
}

TEST_F(InterstitialTest, LoadFailuresAreReportedAndFreeTheSlot) {
    struct Case {
        adsdk::FillMode fill;
        const char* event;
    };
    const Case cases[] = {
        {adsdk::FillMode::NoFill, "Interstitial ad failed to load an ad with error : "},
        {adsdk::FillMode::Neither, "Unexpected error: Interstitial load event fired with null ad and null error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Neither makes the network answer with no advert and no error, the second way a load can
        // fail. Both end in NoInventory.
        Configure(Network::Main, AdFormat::Interstitial, {.fill = c.fill});
        LoadAndSettle();
        EXPECT_EQ(status(), AdsLoadingStatus::NoInventory);
        EXPECT_EQ(Only(TakeEvents(), c.event).size(), 1u);
        EXPECT_TRUE(Corvane_Admob::Interstitial_HighEcpm) << "a failed load does not switch networks";
    }
}

TEST_F(InterstitialTest, FailureToOpenHandsOverToTheSecondNetworkOncePerAccumulatedEntry) {
    Configure(Network::Main, AdFormat::Interstitial, {.fill = adsdk::FillMode::NoFill});
    // Three unfilled loads leave three entries in Int_Vireo, and the filled one below adds the
    // fourth.
    for (int i = 0; i < 3; ++i) LoadAndSettle();
    Configure(Network::Main, AdFormat::Interstitial, {.fill = adsdk::FillMode::Fill, .openFails = true});
    LoadAndSettle();
    EXPECT_EQ(Corvane_Admob::Int_Vireo.size(), 4u) << "failed loads remove no entry";
    TakeEvents();

    admob->showInterstitialAD();
    Settle();
    const Names events = TakeEvents();
    EXPECT_EQ(Count(events, "CV_Admob_iAd_NoInventery_H_Ecpm"), 1u);
    // The failed opening asks the second network once for each entry, hence four requests,
    // although the failure itself is reported once.
    EXPECT_EQ(Count(events, "Load_Vireo_Int"), 4u);
    EXPECT_FALSE(Corvane_Admob::Interstitial_HighEcpm);
    EXPECT_TRUE(Corvane_Admob::VireoAds);
    EXPECT_EQ(status(), AdsLoadingStatus::Loaded) << "the second network loaded";
    EXPECT_TRUE(tw.LogContains("Enter1"));
}

TEST_F(InterstitialTest, SecondNetworkServesOneAdvertThenTheHighTierIsBack) {
    Configure(Network::Main, AdFormat::Interstitial, {.openFails = true});
    LoadAndSettle();
    admob->showInterstitialAD();
    Settle();
    TakeEvents();
    // TakeEvents appends to stats and doesn't clear it, so the size check below needs an empty
    // list.
    stats.clear();

    admob->showInterstitialAD();
    // A short wait is enough to get the advert on screen, where it stays until the player acts.
    Settle(0.1);
    EXPECT_EQ(Only(TakeEvents(), "vireo"), Names{"vireo_interstitial_loaded"});
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].value("network", ""), "Vireo");
    EXPECT_EQ(stats[0].value("placement", ""), "Vireo_Interstitial");
    ASSERT_TRUE(platform->FullScreen().has_value());
    EXPECT_EQ(platform->FullScreen()->network, Network::Second);
    Act(PlayerAction::Complete);
    EXPECT_TRUE(tw.LogContains("Ad_completed"));
    // Completing the advert flips both flags back, so the second network serves one advert for
    // each handover.
    EXPECT_TRUE(Corvane_Admob::Interstitial_HighEcpm);
    EXPECT_FALSE(Corvane_Admob::VireoAds);
    EXPECT_EQ(status(), AdsLoadingStatus::NotLoaded);

    LoadAndSettle();
    // The high-tier request event shows that the load went to the main network again.
    EXPECT_EQ(Count(TakeEvents(), "CV_Admob_iAd_LoadRequest_H_Ecpm"), 1u);
}

TEST_F(InterstitialTest, SecondNetworkWithNothingToShowSwitchesBack) {
    Configure(Network::Main, AdFormat::Interstitial, {.openFails = true});
    Configure(Network::Second, AdFormat::Interstitial, {.fill = adsdk::FillMode::NoFill});
    LoadAndSettle();
    admob->showInterstitialAD();
    Settle();
    EXPECT_TRUE(Corvane_Admob::VireoAds) << "a failed second-network load keeps it selected";
    EXPECT_EQ(status(), AdsLoadingStatus::NoInventory);
    // Nothing is loaded, so this show logs one error and returns the selection to the main
    // network. The status stays NoInventory until another load.
    admob->showInterstitialAD();
    Settle();
    EXPECT_EQ(LinesWith("Error showing Ad Unit "), 1u);
    EXPECT_TRUE(Corvane_Admob::Interstitial_HighEcpm);
    EXPECT_EQ(status(), AdsLoadingStatus::NoInventory);
}

TEST_F(InterstitialTest, AdsSwitchOffRefusesInterstitialsOnly) {
    // Any value other than 0 would have to be read as removed; 1 is what the game's own check
    // treats as off.
    Corvane_Mediation::PreferenceManager::SetAdsStatus(1);
    LoadAndSettle();
    EXPECT_EQ(Count(TakeEvents(), "CV_Admob_iAd_LoadRequest_H_Ecpm"), 0u);
    admob->loadRewardInt();
    admob->showRewardVideo([] {});
    // The show call is reported even though the preference is set, because only the interstitial
    // path consults it.
    EXPECT_EQ(Count(TakeEvents(), "CV_Admob_rAd_ShowCall_H_Ecpm"), 1u) << "rewarded formats stay on";
}

}  // namespace
}  // namespace ads_test
