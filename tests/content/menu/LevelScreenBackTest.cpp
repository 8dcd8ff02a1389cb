// The level-selection screen has one back button, and it goes back one step
// to where the player came from.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MenuSceneFixture.h"
#include "game/boot/PrefsManager.h"

namespace content_test {
namespace {

// All cases run in one loaded scene with no reload between them, so each has to finish on the main
// menu, where the next one makes its first click.
TEST_F(MenuSceneTest, TheLevelScreensBackGoesOneStepToWhereThePlayerCameFrom) {
    struct Case {
        const char* label;
        std::function<void()> open;
        const char* backTo;  // what shows after backing out of the level sets
    };
    const Case cases[] = {
        {"LEVELS on the menu", [this] { Click("Canvas/MainButtons/Levels"); }, "Canvas/MainButtons/Play"},
        {"the snow set, which skips the garage",
         [this] {
             // The Snow button is locked without progress, so the level is raised before the menu
             // is walked.
             PrefsManager::SetLevelLocking(21);
             Click("Canvas/MainButtons/Play");
             Click("Canvas/ModeSelection/Window/Challenge");
             Click("Canvas/Modes/Window/Snow");
         },
         "Canvas/MainButtons/Play"},
        {"the garage's PLAY",
         [this] {
             Click("Canvas/MainButtons/Garage");
             tw.StepSeconds(1.2f);
             Click("GarageCanvas/Garage/Info/Play");
         },
         "GarageCanvas/Garage/Info/Play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.open();
        tw.StepSeconds(1.2f);
        ASSERT_TRUE(Shown("LevelCanvas"));
        // The snow route lands on its levels, the other two on the set panel. One step back here
        // puts all three on the set panel, so the rest is the same for each.
        if (!Shown("LevelCanvas/Modes")) {
            EXPECT_EQ(Click("LevelCanvas/TopBar/Back"), "");  // from the snow set's levels
        }
        EXPECT_EQ(Click("LevelCanvas/Modes/Window/Normal"), "");
        ASSERT_TRUE(Shown("LevelCanvas/NormalLevels"));
        EXPECT_EQ(At("LevelCanvas/NormalLevels/Window").transform().Find("Back"), nullptr) << "one back per screen";

        // The first Back may close only the level set. The second leaves level selection, and only
        // there do the routes part: two end on the menu and one in the garage.
        EXPECT_EQ(Click("LevelCanvas/TopBar/Back"), "");
        EXPECT_FALSE(Shown("LevelCanvas/NormalLevels"));
        EXPECT_TRUE(Shown("LevelCanvas/Modes"));
        EXPECT_EQ(Click("LevelCanvas/TopBar/Back"), "");
        EXPECT_FALSE(Shown("LevelCanvas"));
        EXPECT_TRUE(Shown(c.backTo));
        // The garage route is still one screen short of the main menu.
        if (Shown("GarageCanvas/Garage")) Click("GarageCanvas/Garage/TopBar/Back");
        ASSERT_TRUE(Shown("Canvas/MainButtons/Play"));
    }
}

}  // namespace
}  // namespace content_test
