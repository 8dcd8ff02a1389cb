#include "content/splash/Splash.h"

#include "content/splash/SplashArtwork.h"
#include "engine/core/World.h"
#include "game/ads/AdsObjectBuilder.h"
#include "game/ads/CV_AdsCall.h"
#include "game/boot/Data_KT.h"
#include "game/boot/SceneLoaderAds.h"
#include "game/boot/Splash_KT.h"
#include "game/frontend/SoundManagerBuilder.h"
#include "platform/sceneloader/SceneLoaderBuilder.h"

namespace content {
namespace {

// The ads object, kept for the whole run. A load of the splash later in the
// run (the driver can ask for one) finds the kept one and leaves it be.
void BuildAdsObject(engine::World& world) {
    if (world.FindObjectOfType<Corvane_Mediation::CV_AdsCall>(true)) return;
    Corvane_Mediation::BuildAdsObject(world);
}

// Data_KT keeps itself alive from its first frame; one is enough for a run.
void BuildEconomyObject(engine::World& world) {
    if (Data_KT::instance) return;
    world.Create<Data_KT>("Data_KT");
}

}  // namespace

void BuildSplash(engine::World& world) {
    BuildAdsObject(world);
    BuildEconomyObject(world);
    // A second manager built by a later splash removes itself when it wakes.
    frontend::BuildSoundManager(world);

    BuildSplashArtwork(world);
    sceneloader::SceneLoader& loader = sceneloader::BuildSceneLoader(world, nullptr);
    loader.loadSeconds = 0.5f;  // the splash hands over to the menu within a second
    loader.gameObject().AddComponent<SceneLoaderAds>();

    world.Create<Splash_KT>("Splash").sceneLoader = &loader;
}

}  // namespace content
