/*
 * Drives a scene load in small time steps and checks that hiding the banner and changing the
 * interstitial counter from 5 to 1 both happen when the loading bar passes its threshold, not
 * before. The whole run is repeated without an ads object, where the counter and the log must stay
 * untouched.
 */
#include <gtest/gtest.h>

#include "BootTestSupport.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneLoaderAds.h"
#include "platform/sceneloader/SceneLoaderBuilder.h"
#include "support/TestWorld.h"

namespace boot_test {
namespace {

using testing_support::TestWorld;

// The banner goes at the first frame whose bar reaches 0.85 (1.5 s to full).
TEST(SceneLoaderAds, HidesTheMediumBannerOnceAtEightyFivePercent) {
    for (bool withAds : {true, false}) {
        SCOPED_TRACE(withAds);
        EconomyReset reset;
        TestWorld tw;
        tw->RegisterScene("Next", [](engine::World&) {});
        RecordingAds* ads = nullptr;
        sceneloader::SceneLoader* loader = nullptr;
        tw->Construct([&] {
            if (withAds) {
                ads = &tw->Create<RecordingAds>("Ads");
                // The ads object has to outlive the scene switch, because its recorded calls are
                // read after "Next" has become active.
                tw->DontDestroyOnLoad(ads->gameObject());
            }
            loader = &sceneloader::BuildSceneLoader(tw.world(), nullptr);
            loader->gameObject().AddComponent<SceneLoaderAds>();
        });
        PrefsManager::SetInterInt(5);
        loader->LoadScene("Next");

        // Stops at 1.26 s (84%); the next 0.045 s takes the bar to 87%, just past the threshold.
        tw.StepSeconds(1.5 * 0.84);
        EXPECT_FALSE(tw.LogContains("HideMedium Banner"));
        EXPECT_EQ(PrefsManager::GetInterInt(), 5);
        tw.StepSeconds(1.5 * 0.03);
        EXPECT_EQ(tw.LogCount("HideMedium Banner"), withAds ? 1u : 0u);
        EXPECT_EQ(PrefsManager::GetInterInt(), withAds ? 1 : 5);
        tw.StepSeconds(0.5);
        EXPECT_EQ(tw->activeScene().name, "Next");
        EXPECT_EQ(tw.LogCount("HideMedium Banner"), withAds ? 1u : 0u) << "once per load";
        if (ads) {
            EXPECT_EQ(ads->calls, std::vector<std::string>{"hideBigBanner"});
        }
    }
}

}  // namespace
}  // namespace boot_test
