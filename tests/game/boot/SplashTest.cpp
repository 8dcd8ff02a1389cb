/*
 * Runs the splash component in a simulated world and follows it from waking, through a short wait,
 * to the menu scene. The main test checks the order of effects: device and analytics setup first,
 * then the preference mark, then the load, with an interstitial request if an ads object exists. A
 * second test leaves the loader out and expects the menu to be reached directly.
 */
#include <gtest/gtest.h>

#include "BootTestSupport.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/Splash_KT.h"
#include "platform/sceneloader/SceneLoaderBuilder.h"
#include "support/TestWorld.h"

namespace boot_test {
namespace {

using testing_support::TestWorld;

struct SplashCase {
    const char* label;
    bool withAds;
    float timeScale;
    int loadIntAfter;  // "LoadInt" starts at 3
};

class Splash : public ::testing::TestWithParam<SplashCase> {
protected:
    // A fixture member is built before the test body and destroyed after it, so the reset
    // surrounds every preference the body touches.
    EconomyReset reset;
};

TEST_P(Splash, WaitsThenMarksTheSplashLoadsTheMenuAndAsksForAnInterstitial) {
    const SplashCase& c = GetParam();
    TestWorld tw;
    tw->RegisterScene("MenuScene_KT", [](engine::World& w) { w.CreateGameObject("Menu"); });
    PrefsManager::SetInterInt(3);
    RecordingAds* ads = nullptr;
    sceneloader::SceneLoader* loader = nullptr;
    tw->Construct([&] {
        if (c.withAds) {
            ads = &tw->Create<RecordingAds>("Ads");
            tw->DontDestroyOnLoad(ads->gameObject());
        }
        loader = &sceneloader::BuildSceneLoader(tw.world(), nullptr);
        tw->Create<Splash_KT>("Splash").sceneLoader = loader;
    });
    // Starts at -1, a value the checks below do not accept, so a listener that was not called
    // cannot pass for a mark of 0 or 1.
    int comeSplashAtLoad = -1;
    loader->onLoadStarted.AddListener([&](std::string) { comeSplashAtLoad = PrefsManager::GetComeFromSplash(); });
    tw->time().timeScale = c.timeScale;

    auto& device = engine::Device::Of(tw.world());
    // Analytics and the frame rate are checked before any frame has run, so waking has to set
    // them; the sleep timeout is checked after the first frame.
    EXPECT_TRUE(analytics::AnalyticsServices::Of(tw.world()).playerStats().initialized()) << "on waking";
    EXPECT_EQ(device.targetFrameRate(), 60);
    tw.Step();
    EXPECT_EQ(device.sleepTimeout(), engine::SleepTimeout::NeverSleep);

    // The wait follows the time scale: at 0.5 it takes 0.4 / 0.5 = 0.8 s of stepping, so the two
    // checks fall near 0.75 s and 0.85 s.
    const double wait = 0.4 / c.timeScale;  // scaled seconds
    tw.StepSeconds(wait - 0.05);
    EXPECT_FALSE(loader->isLoading());
    EXPECT_EQ(PrefsManager::GetComeFromSplash(), 0);
    tw.StepSeconds(0.1);
    EXPECT_EQ(loader->loadingScene(), "MenuScene_KT");
    EXPECT_EQ(comeSplashAtLoad, 1) << "the mark is written before the load is asked for";
    EXPECT_EQ(PrefsManager::GetInterInt(), c.loadIntAfter);
    EXPECT_EQ(tw.LogCount("Find Ads Called Done loading"), c.withAds ? 1u : 0u);
    if (ads) {
        EXPECT_EQ(ads->calls, std::vector<std::string>{"loadInterstitialAD"});
    }

    tw.StepSeconds(2);
    EXPECT_EQ(tw->activeScene().name, "MenuScene_KT");
    if (ads) {
        EXPECT_EQ(ads->calls, std::vector<std::string>{"loadInterstitialAD"}) << "requested once";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Splash,
                         ::testing::Values(SplashCase{"withAds", true, 1, 5}, SplashCase{"withoutAds", false, 1, 3},
                                           SplashCase{"halfSpeed", true, 0.5f, 5}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SplashWithoutLoader, StillReachesTheMenu) {
    EconomyReset reset;
    TestWorld tw;
    tw->RegisterScene("MenuScene_KT", [](engine::World&) {});
    // With sceneLoader left unset, the component must log the fallback and still write the splash
    // mark.
    tw->Create<Splash_KT>("Splash");
    tw.StepSeconds(0.5);
    EXPECT_TRUE(tw.LogContains("Splash_KT: no scene loader in the splash scene; loading MenuScene_KT directly"));
    EXPECT_EQ(tw->activeScene().name, "MenuScene_KT");
    EXPECT_EQ(PrefsManager::GetComeFromSplash(), 1);
}

}  // namespace
}  // namespace boot_test
