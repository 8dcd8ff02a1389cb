// Every scene the game can start in draws at the stored graphics quality,
// whether or not the menu ran before it.

#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "engine/device/Device.h"
#include "game/boot/PrefsManager.h"
#include "support/TestWorld.h"

namespace {

TEST(StoredQuality, EachSceneStartsAtTheStoredQuality) {
    const char* scenes[] = {"Sandbox", "GamePlay_KT", "MenuScene_KT", "Splash"};
    for (const char* scene : scenes) {
        for (const int quality : {0, 1, 2}) {
            SCOPED_TRACE(std::string(scene) + " at quality " + std::to_string(quality));
            testing_support::TestWorld tw;
            content::RegisterScenes(tw.world());
            // Something else than the stored value, so the scene has to set it.
            engine::Device::Of(tw.world()).SetQualityLevel((quality + 1) % 3);
            PrefsManager::SetGameQuality(quality);
            ASSERT_TRUE(tw->LoadSceneNow(scene));
            EXPECT_EQ(engine::Device::Of(tw.world()).qualityLevel(), quality);
        }
    }
}

TEST(StoredQuality, AStoredQualityThatDoesNotExistIsNamedAndTheSceneStillLoads) {
    testing_support::TestWorld tw;
    content::RegisterScenes(tw.world());
    engine::Device::Of(tw.world()).SetQualityLevel(1);
    PrefsManager::SetGameQuality(9);
    ASSERT_TRUE(tw->LoadSceneNow("Sandbox"));
    EXPECT_EQ(engine::Device::Of(tw.world()).qualityLevel(), 1);
    EXPECT_GE(tw.LogCount("QualitySettings: quality level 9 does not exist (0 to 2)"), 1u);
}

}  // namespace
