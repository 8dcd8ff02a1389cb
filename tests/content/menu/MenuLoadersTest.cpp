// Every scene loader of the menu carries the loading screen's advert
// handling, so a load from any screen hides the medium banner late in the
// load and marks the interstitial.

#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "game/boot/SceneLoaderAds.h"
#include "platform/sceneloader/SceneLoader.h"

namespace content_test {
namespace {

TEST_F(MenuSceneTest, EverySceneLoaderHasItsAdvertHandling) {
    const auto loaders = tw->FindObjectsOfType<sceneloader::SceneLoader>(true);
    ASSERT_GE(loaders.size(), 3u) << "the menu's, the garage's and level selection's";
    for (const sceneloader::SceneLoader* loader : loaders) {
        SCOPED_TRACE(loader->gameObject().path());
        EXPECT_NE(loader->gameObject().GetComponent<SceneLoaderAds>(), nullptr);
    }
}

}  // namespace
}  // namespace content_test
