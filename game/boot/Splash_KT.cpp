/*
 * Starts the run and hands over to the menu. Awake applies the settings that need no wait, and
 * Start launches changeScene, which does the rest in one pass after its single wait. The menu load
 * does not depend on ads: it is requested first, and the ad steps are skipped when no ads object
 * is found.
 */
#include "game/boot/Splash_KT.h"

#include "engine/device/Application.h"
#include "game/ads/CV_AdsCall.h"
#include "game/boot/Interstitials.h"
#include "game/boot/PrefsManager.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/sceneloader/SceneLoader.h"

PATROL_REFLECT(Splash_KT) {
    type.field("sceneLoader", &Splash_KT::sceneLoader);
}

namespace {
constexpr const char* kMenuScene = "MenuScene_KT";
}

void Splash_KT::Awake() {
    analytics::AnalyticsServices::Of(world()).playerStats().Initialize();
    engine::Application::SetTargetFrameRate(60);
}

void Splash_KT::Start() {
    StartCoroutine(changeScene());
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

engine::Routine Splash_KT::changeScene() {
    co_await engine::WaitForSeconds{0.4f};
    // Written before the load is asked for, so the menu always finds it.
    PrefsManager::SetComeFromSplash(1);
    sceneloader::SceneLoader* loader = sceneLoader.get();
    // The reference set in the scene wins; the search is only for a splash that leaves it unset.
    if (!loader) loader = sceneloader::SceneLoader::Find();
    if (loader) {
        loader->LoadScene(kMenuScene);
    } else {
        // A splash without its loader must still reach the menu.
        engine::Debug::LogError("Splash_KT: no scene loader in the splash scene; loading MenuScene_KT directly");
        world().LoadScene(kMenuScene);
    }
    if (auto* ads = Corvane_Mediation::CV_AdsCall::FindAds()) {
        engine::Debug::Log("Find Ads Called Done loading");
        ads->loadInterstitialAD();
        // Marked pending only when an interstitial was really asked for.
        PrefsManager::SetInterInt(boot::kSplashInterstitialPending);
    }
}
