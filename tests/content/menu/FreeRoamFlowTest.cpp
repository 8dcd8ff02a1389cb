// Free roaming from the menu: each of its buttons records its variant and
// the drive starts without asking for a level set again.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MenuSceneFixture.h"
#include "content/menu/MenuScene.h"
#include "game/boot/PrefsManager.h"

namespace content_test {
namespace {

// Gives the tests below their two shared steps: leaving the garage by Play, and checking that the
// prefs and the screen agree that a drive is starting.
class FreeRoamFlow : public MenuSceneTest {
protected:
    // A refused click ends only this helper, so the calling test runs on with the failure
    // recorded.
    void GaragePlay() {
        tw.StepSeconds(1.2f);  // the garage's short loading screen
        ASSERT_EQ(Click("GarageCanvas/Garage/Info/Play"), "");
    }
    // The drive is on its way: the level-selection loader shows, its level sets do not.
    void ExpectDriveStarting(const char* variant) {
        EXPECT_EQ(PrefsManager::GetGameMode(), "Free");
        EXPECT_EQ(PrefsManager::GetFreeRoamVariant(), variant);
        EXPECT_TRUE(Shown("LevelLoading"));
        EXPECT_FALSE(Shown("LevelCanvas/Modes")) << "no level set is asked for";
    }
};

TEST_F(FreeRoamFlow, EachFreeRoamButtonStartsItsVariantWithoutAskingForALevelSet) {
    struct Case {
        const char* label;
        std::function<void()> choose;
        const char* variant;
    };
    // In these flags 1 means open: the mode buttons test in GarageSceneTest expects 1 for free
    // mode once Stunt can be pressed. Chase stays shut there even at level 21, so it gets its own
    // flag here.
    PrefsManager::SetFreeModeLocked(1);
    PrefsManager::SetChaseModeLocked(1);
    const Case cases[] = {
        {"FREE ROAM, then the garage",
         [this] {
             Click("Canvas/MainButtons/Play");
             Click("Canvas/ModeSelection/Window/FreeRoam");
             GaragePlay();
         },
         "city"},
        {"the menu's STUNT, then the garage",
         [this] {
             Click("Canvas/MainButtons/Play");
             Click("Canvas/ModeSelection/Window/Challenge");
             Click("Canvas/Modes/Window/Stunt");
             GaragePlay();
         },
         "stunt"},
        {"level selection's CHASE",
         [this] {
             Click("Canvas/MainButtons/Levels");
             Click("LevelCanvas/Modes/Window/Chase");
         },
         "chase"},
        {"level selection's FREE ROAM",
         [this] {
             Click("Canvas/MainButtons/Levels");
             Click("LevelCanvas/Modes/Window/FreeRoam");
         },
         "city"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The case before ended with the loader showing, so each one starts from a freshly loaded
        // menu. The prefs outlast the reload, which means the last case has to replace the "chase"
        // left by the third with "city".
        ASSERT_TRUE(tw->LoadSceneNow(content::kMenuSceneName));
        tw.Step(1);
        c.choose();
        ExpectDriveStarting(c.variant);
    }
}

// The garage's Play serves both routes, so where it leads depends on what the latest choice left
// behind. If "Free" survived the way back to the menu, the final press would bring up LevelLoading
// instead of the normal levels.
TEST_F(FreeRoamFlow, AChallengeChosenAfterBackingOutOfFreeRoamStillAsksForItsLevel) {
    Click("Canvas/MainButtons/Play");
    Click("Canvas/ModeSelection/Window/FreeRoam");
    tw.StepSeconds(1.2f);
    Click("GarageCanvas/Garage/TopBar/Back");
    Click("Canvas/MainButtons/Play");
    Click("Canvas/ModeSelection/Window/Challenge");
    Click("Canvas/Modes/Window/Normal");
    GaragePlay();
    EXPECT_EQ(PrefsManager::GetGameMode(), "challange");
    EXPECT_TRUE(Shown("LevelCanvas/NormalLevels"));
    EXPECT_FALSE(Shown("LevelLoading"));
}

}  // namespace
}  // namespace content_test
