/*
 * Runs a loading overlay through simulated time and checks its bar, its advert calls and the
 * moment it hides itself. The fixture builds the overlay inactive, and Show() empties the recorded
 * calls and activates it, which starts a run. StepSeconds then moves time on, and the expected
 * values follow from a bar that fills by 0.18 a second: half after about 2.78 s, full after about
 * 5.56 s.
 */
#include <gtest/gtest.h>

#include "BootTestSupport.h"
#include "engine/ui/Slider.h"
#include "game/boot/LoadingScreen.h"
#include "game/boot/PrefsManager.h"
#include "support/TestWorld.h"

namespace boot_test {
namespace {

using testing_support::TestWorld;
using Calls = std::vector<std::string>;

constexpr double kHalfBar = 0.5 / 0.18;  // seconds to the mid-way interstitial

class LoadingScreenTest : public ::testing::Test {
protected:
    LoadingScreenTest() {
        tw->Construct([&] {
            ads = &tw->Create<RecordingAds>("Ads");
            overlay = &tw->CreateGameObject("Loading");
            // Inactive before the component goes on, so that the first enabling is the one a test
            // makes.
            overlay->SetActive(false);
            screen = overlay->AddComponent<LoadingScreen>();
            screen->loadingSlider = tw->CreateGameObject("Bar", &overlay->transform()).AddComponent<engine::Slider>();
            screen->LoadingAdAcsreen = &tw->CreateGameObject("AdNotice", &overlay->transform());
            screen->LoadingAdAcsreen->SetActive(false);
        });
    }
    void Show() {
        ads->calls.clear();
        overlay->SetActive(true);
    }
    float bar() const { return screen->loadingSlider->value(); }

    EconomyReset reset;
    TestWorld tw;
    RecordingAds* ads = nullptr;
    engine::GameObject* overlay = nullptr;
    LoadingScreen* screen = nullptr;
};

TEST_F(LoadingScreenTest, EnablingShowsTheBannerAndLoadsUnlessTheStartupInterstitialIsPending) {
    for (int loadInt : {1, 5}) {
        SCOPED_TRACE(loadInt);
        PrefsManager::SetInterInt(loadInt);
        Show();
        const Calls expected =
            loadInt == 5 ? Calls{"showBigBannerAD 4"} : Calls{"showBigBannerAD 4", "loadInterstitialAD"};
        EXPECT_EQ(ads->calls, expected);
        // The screen acts on being enabled, so the overlay has to go down before the next Show()
        // can trigger it again.
        overlay->SetActive(false);
    }
}

TEST_F(LoadingScreenTest, BarFillsOnScaledTimeAndTheAdSequenceRunsOncePerEnabling) {
    // Nothing here hides the overlay between passes: the second Show() works because the screen
    // hid it at the end of the first.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        Show();
        EXPECT_EQ(bar(), 0) << "every enabling starts from an empty bar";
        EXPECT_FALSE(screen->oneTime);
        tw.StepSeconds(1);
        EXPECT_NEAR(bar(), 0.18f, 0.01f);

        tw.StepSeconds(kHalfBar - 1 + 0.05);
        EXPECT_TRUE(screen->oneTime);
        EXPECT_TRUE(screen->LoadingAdAcsreen->activeSelf()) << "the notice goes up at half bar";
        EXPECT_EQ(ads->calls, (Calls{"showBigBannerAD 4", "loadInterstitialAD"})) << "then one real second";

        tw.StepSeconds(1);
        EXPECT_EQ(ads->calls,
                  (Calls{"showBigBannerAD 4", "loadInterstitialAD", "hideBigBanner", "showInterstitialAD"}));
        EXPECT_EQ(PrefsManager::GetInterInt(), 1);
        EXPECT_FALSE(screen->LoadingAdAcsreen->activeSelf());
        EXPECT_GT(bar(), 0.65f) << "the bar kept filling during the wait";

        tw.StepSeconds(1.6);  // 5.43 s in
        EXPECT_TRUE(overlay->activeSelf());
        // At 5.43 s the bar stands near 0.98; another 0.2 s takes the run past 5.56 s.
        tw.StepSeconds(0.2);
        EXPECT_FALSE(overlay->activeSelf()) << "full after about 5.6 s, then hidden";
        EXPECT_TRUE(screen->Single);
        EXPECT_EQ(std::count(ads->calls.begin(), ads->calls.end(), "showInterstitialAD"), 1);
    }
}

TEST_F(LoadingScreenTest, TimeScaleZeroFreezesTheBar) {
    Show();
    tw.StepSeconds(1);
    const float before = bar();
    tw->time().timeScale = 0;
    // Ten seconds at 0.18 a second would fill the bar well past its end if it ignored the time
    // scale.
    tw.StepSeconds(10);
    EXPECT_EQ(bar(), before);
    EXPECT_FALSE(screen->oneTime);
    EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(LoadingScreenTest, WithoutAdsTheOverlayStillRunsItsCourse) {
    tw->Destroy(&ads->gameObject());
    tw.Step();
    PrefsManager::SetInterInt(5);
    // Activated directly because Show() writes to ads, whose object has been destroyed.
    overlay->SetActive(true);
    // This is 3.98 s in: the notice was due at 2.78 s and its one second of waiting is over.
    tw.StepSeconds(kHalfBar + 1.2);
    EXPECT_FALSE(screen->LoadingAdAcsreen->activeSelf());
    EXPECT_EQ(PrefsManager::GetInterInt(), 5) << "nothing was shown, so the marker stays";
    tw.StepSeconds(3);
    EXPECT_FALSE(overlay->activeSelf());
}

}  // namespace
}  // namespace boot_test
