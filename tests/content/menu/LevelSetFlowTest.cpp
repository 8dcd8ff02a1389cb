// A level set chosen on the menu's mode panel opens its levels on level
// selection, without asking for the set a second time.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MenuSceneFixture.h"
#include "content/menu/MenuScene.h"
#include "game/boot/PrefsManager.h"

namespace content_test {
namespace {

class LevelSetFlow : public MenuSceneTest {
protected:
    // Takes the menu's route to a set and stops at the first refused click. That leaves only this
    // helper, so the test itself goes on with the failure recorded.
    void ChooseSet(const std::string& set) {
        ASSERT_EQ(Click("Canvas/MainButtons/Play"), "");
        ASSERT_EQ(Click("Canvas/ModeSelection/Window/Challenge"), "");
        ASSERT_EQ(Click("Canvas/Modes/Window/" + set), "");
    }
    void GaragePlay() {
        tw.StepSeconds(1.2f);  // the garage's short loading screen
        ASSERT_EQ(Click("GarageCanvas/Garage/Info/Play"), "");
    }
};

TEST_F(LevelSetFlow, EachSetChosenOnTheMenuOpensItsOwnLevels) {
    PrefsManager::SetLevelLocking(21);  // the snow and desert sets are open
    PrefsManager::SetDinoModeLocked(1);
    struct Case {
        const char* button;
        // Snow goes straight from the mode panel to level selection; pressing the garage's Play
        // for it would be refused and fail the case.
        bool throughGarage;
        int levelMode;
        const char* panel;
    };
    const Case cases[] = {
        {"Normal", true, 0, "NormalLevels"},
        {"Snow", false, 1, "SnowLevels"},
        {"Desert", true, 2, "DesertLevels"},
        {"Drift", true, 3, "DriftLevels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The reload clears away the panels opened by the previous case, while the progress
        // written above stays in the prefs.
        ASSERT_TRUE(tw->LoadSceneNow(content::kMenuSceneName));
        tw.Step(1);
        ChooseSet(c.button);
        if (c.throughGarage) GaragePlay();
        tw.Step(1);
        EXPECT_EQ(PrefsManager::GetGameMode(), "challange");
        EXPECT_EQ(PrefsManager::GetLevelMode(), c.levelMode);
        EXPECT_TRUE(Shown("LevelCanvas/" + std::string(c.panel)));
        EXPECT_FALSE(Shown("LevelCanvas/Modes")) << "the set is not asked for again";
        // Exactly one set may be open, so a panel left showing beside the right one fails too.
        for (const char* other : {"NormalLevels", "SnowLevels", "DesertLevels", "DriftLevels"}) {
            if (std::string(other) != c.panel) {
                EXPECT_FALSE(Shown(std::string("LevelCanvas/") + other)) << other;
            }
        }
    }
}

// A set chosen on the menu counts for one trip only. It must be forgotten when the player leaves
// the garage without playing, and used up once its levels have opened; otherwise a later visit
// would jump to NormalLevels without asking.
TEST_F(LevelSetFlow, LevelSelectionReachedAnotherWayStillAsksForASet) {
    struct Case {
        const char* label;
        std::function<void()> reach;
    };
    const Case cases[] = {
        {"a set chosen, the garage left, then LEVELS",
         [this] {
             // The choice is dropped in the garage and level selection is then reached without
             // passing through it.
             ChooseSet("Normal");
             tw.StepSeconds(1.2f);
             Click("GarageCanvas/Garage/TopBar/Back");
             Click("Canvas/MainButtons/Levels");
         }},
        {"a set chosen, the garage left, then GARAGE and PLAY",
         [this] {
             // Here the same Play button is pressed that would have opened the chosen set, so only
             // the trip back to the menu can have cancelled the choice.
             ChooseSet("Normal");
             tw.StepSeconds(1.2f);
             Click("GarageCanvas/Garage/TopBar/Back");
             Click("Canvas/MainButtons/Garage");
             GaragePlay();
         }},
        {"a set opened once, then level selection again",
         [this] {
             // The first Play uses the choice. The second, from the same garage visit, must find
             // nothing left of it.
             ChooseSet("Normal");
             GaragePlay();
             Click("LevelCanvas/TopBar/Back");  // to the set panel
             Click("LevelCanvas/TopBar/Back");  // to the garage
             GaragePlay();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(tw->LoadSceneNow(content::kMenuSceneName));
        tw.Step(1);
        c.reach();
        tw.Step(1);
        EXPECT_TRUE(Shown("LevelCanvas/Modes"));
        EXPECT_FALSE(Shown("LevelCanvas/NormalLevels"));
    }
}

}  // namespace
}  // namespace content_test
