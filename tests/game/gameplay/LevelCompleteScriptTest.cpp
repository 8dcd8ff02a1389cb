// The complete-panel component: unlocks, the balance and its three buttons.

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/LevelCompleteScript.h"
#include "support/TestWorld.h"

namespace gameplay_test {
namespace {

using testing_support::TestWorld;

// Three scenes in build order: the menu, the level, and one after it.
class CompletePanel : public testing::Test {
protected:
    // The order of registration is the build order, so with Level loaded the scene before it is
    // Menu and the one after it is After. The builders are empty because only the active scene's
    // name is checked.
    CompletePanel() {
        for (const char* scene : {"Menu", "Level", "After"}) tw->RegisterScene(scene, [](engine::World&) {});
        tw->LoadSceneNow("Level");
    }
    // Mode and level have to be stored before the panel is created, because the component acts on
    // them during Construct: callers check the text and the unlocks without a step in between.
    LevelCompleteScript& Open(int levelMode, int level) {
        PrefsManager::SetLevelMode(levelMode);
        PrefsManager::SetCurrentLevel(level);
        LevelCompleteScript* script = nullptr;
        tw->Construct([&] {
            auto& panel = tw->CreateGameObject("Complete");
            script = panel.AddComponent<LevelCompleteScript>();
            script->allcoin = tw->CreateGameObject("AllCoin", &panel.transform()).AddComponent<engine::Text>();
            script->nextbutton = &tw->CreateGameObject("Next", &panel.transform());
            script->starobj = &tw->CreateGameObject("Stars", &panel.transform());
            script->LOADING = &tw->CreateGameObject("Loading", &panel.transform());
            // The loading object starts hidden, so a test that finds it active knows a button
            // showed it.
            script->LOADING->SetActive(false);
            script->audio = tw->CreateGameObject("Audio", &panel.transform()).AddComponent<engine::AudioSource>();
        });
        return *script;
    }
    TestWorld tw;
};

TEST_F(CompletePanel, UnlocksTheModesNextLevelAndShowsTheBalance) {
    struct Case {
        int levelMode, level, before;
        int normal, snow, desert;
    };
    // A counter rises when the level is at least as high: level 4 with counter 4 gives 5, while
    // level 2 with counter 5 leaves 5. Mode 3 changes none of the three.
    const Case cases[] = {
        {0, 4, 4, 5, 4, 4}, {0, 2, 5, 5, 5, 5}, {1, 6, 6, 6, 7, 6}, {2, 3, 3, 3, 3, 4}, {3, 5, 5, 5, 5, 5}};
    for (const Case& c : cases) {
        // Mode and level are joined into one number for the failure message, so mode 1 with level
        // 6 reads 106.
        SCOPED_TRACE(c.levelMode * 100 + c.level);
        PrefsManager::SetLevelLocking(c.before);
        PrefsManager::SetSnowLevelLocking(c.before);
        PrefsManager::SetDesertLevelLocking(c.before);
        PrefsManager::SetCoinsValue(2500);
        LevelCompleteScript& script = Open(c.levelMode, c.level);
        EXPECT_EQ(script.allcoin->text(), "2500");
        EXPECT_EQ(PrefsManager::GetLevelLocking(), c.normal);
        EXPECT_EQ(PrefsManager::GetSnowLevelLocking(), c.snow);
        EXPECT_EQ(PrefsManager::GetDesertLevelLocking(), c.desert);
        EXPECT_TRUE(script.nextbutton->activeSelf());
        tw.Step();
        EXPECT_FALSE(script.audio) << "its sound is destroyed";
        // The panel is removed before the next case, so each case runs with a single panel in the
        // scene.
        tw->Destroy(&script.gameObject());
        tw.Step();
    }
}

TEST_F(CompletePanel, FromLevel46OnThereIsNoNextButton) {
    EXPECT_FALSE(Open(0, 46).nextbutton->activeSelf());
}

TEST_F(CompletePanel, NextRaisesTheLevelAndReloadsAndSnowLevel36GoesBackToTheModes) {
    LevelCompleteScript& next = Open(0, 4);
    next.NextButtonEvent();
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 5);
    EXPECT_TRUE(next.LOADING->activeSelf());
    EXPECT_FALSE(next.gameObject().activeSelf());
    // The stored level and the panels change at once, but the scene is checked only after two
    // steps.
    tw.Step(2);
    EXPECT_EQ(tw->activeScene().name, "Level");

    // Cleared first, so the 1 found afterwards must come from the button.
    PrefsManager::SetComeForModeSelection(0);
    Open(1, 36).NextButtonEvent();
    tw.Step(2);
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 37);
    EXPECT_EQ(PrefsManager::GetComeForModeSelection(), 1);
    EXPECT_EQ(tw->activeScene().name, "Menu");
}

TEST_F(CompletePanel, ReplayKeepsTheLevelAndHomeGoesToTheSceneBefore) {
    Open(0, 7).ReplayButtonEvent();
    tw.Step(2);
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 7);
    EXPECT_EQ(tw->activeScene().name, "Level");
    // The replay reloaded the scene, so going home is tried on a newly opened panel.
    Open(0, 7).RedirectHome();
    tw.Step(2);
    EXPECT_EQ(tw->activeScene().name, "Menu");
}

}  // namespace
}  // namespace gameplay_test
