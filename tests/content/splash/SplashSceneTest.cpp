/*
 * Loads the real splash scene into a fresh test world, beside a menu scene that holds a single
 * object, and steps time to watch the handover. Whatever is still found once the menu is active,
 * apart from that object, has to have outlived the splash.
 */
#include <gtest/gtest.h>

#include "content/splash/Splash.h"
#include "game/boot/Data_KT.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneLoaderAds.h"
#include "game/boot/Splash_KT.h"
#include "platform/sceneloader/SceneLoader.h"
#include "support/TestWorld.h"

namespace splash_test {
namespace {

using testing_support::TestWorld;

class SplashScene : public ::testing::Test {
protected:
    SplashScene() {
        tw->RegisterScene("Splash", content::BuildSplash);
        tw->RegisterScene("MenuScene_KT", [](engine::World& w) { w.CreateGameObject("Menu"); });
        tw->LoadSceneNow("Splash");
    }
    size_t RootsNamed(std::string_view name) {
        size_t n = 0;
        // The comparison yields 0 or 1, so duplicates add up instead of stopping at the first
        // match.
        for (engine::GameObject* root : tw->RootObjects()) n += root->name() == name;
        return n;
    }
    TestWorld tw;
};

TEST_F(SplashScene, WiresTheSplashToItsLoaderAndHandsOverToTheMenu) {
    auto* splash = tw->FindObjectOfType<Splash_KT>();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(splash->sceneLoader);
    EXPECT_NE(splash->sceneLoader->GetComponent<SceneLoaderAds>(), nullptr) << "the game's addition rides along";
    EXPECT_NE(tw->Find("SplashCanvas/Title"), nullptr);

    tw.StepSeconds(0.5);
    EXPECT_EQ(PrefsManager::GetComeFromSplash(), 1);
    // The handover is timed: still loading at 0.5 s, in the menu by 2.5 s.
    EXPECT_TRUE(splash->sceneLoader->isLoading());
    EXPECT_TRUE(tw.LogContains("Find Ads Called Done loading")) << "the ads object carries the mediation";
    EXPECT_EQ(PrefsManager::GetInterInt(), 5);
    tw.StepSeconds(2);
    EXPECT_EQ(tw->activeScene().name, "MenuScene_KT");

    EXPECT_TRUE(Data_KT::instance) << "the economy object outlives the splash";
    EXPECT_EQ(RootsNamed("AdsManager"), 1u);
    EXPECT_NE(tw->FindWithTag("SoundManager"), nullptr);
}

TEST_F(SplashScene, ASecondSplashKeepsOneOfEachLastingObject) {
    // The same 2.5 s as above, so the splash loads again from the menu while the first pass's
    // lasting objects are alive.
    tw.StepSeconds(2.5);
    tw->LoadSceneNow("Splash");
    tw.Step(2);
    EXPECT_EQ(tw->CountComponents(engine::TypeOf<Data_KT>()), 1u);
    EXPECT_EQ(RootsNamed("AdsManager"), 1u);
    EXPECT_EQ(tw->FindGameObjectsWithTag("SoundManager").size(), 1u);
}

}  // namespace
}  // namespace splash_test
