// From the menu's mode panel to a running level, through the real buttons.

#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/TimeController.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

// Opens the menu in a fresh world and drives it by button paths, so the test passes through the
// same click handling as the game.
class MenuToLevel : public ::testing::Test {
protected:
    MenuToLevel() {
        content::RegisterScenes(tw.world());
        TimeController::isTimeOver = false;
        // A fatal assertion returns from its function, which gtest does not allow in a
        // constructor, so a failed load is only recorded here.
        EXPECT_TRUE(tw->LoadSceneNow("MenuScene_KT"));
        tw.Step();
    }
    // A missing button ends this call. After a click 1.2 seconds pass, so that the screen can
    // change before the next button is looked up.
    void Click(const std::string& path) {
        engine::GameObject* button = tw->FindByPath(path);
        ASSERT_NE(button, nullptr) << path;
        EXPECT_EQ(engine::EventSystem::Of(tw.world()).Click(*button), "") << path;
        tw.StepSeconds(1.2);
    }
    testing_support::TestWorld tw;
};

// The order of clicks matters, as each one leads to the panel holding the next button.
TEST_F(MenuToLevel, TheChallengeButtonsLeadToTheFirstLevelRunning) {
    Click("Canvas/MainButtons/Play");
    Click("Canvas/ModeSelection/Window/Challenge");
    Click("Canvas/Modes/Window/Normal");
    Click("GarageCanvas/Garage/Info/Play");
    // The set chosen on the menu opens its levels directly.
    ASSERT_TRUE(tw->FindByPath("LevelCanvas/NormalLevels")->activeInHierarchy());
    Click("LevelCanvas/NormalLevels/Window/Level1");
    tw.StepSeconds(3);
    EXPECT_EQ(tw->activeScene().name, "GamePlay_KT");
    EXPECT_EQ(PrefsManager::GetGameMode(), "challange");
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 1);
    ASSERT_TRUE(LevelManager_CV::instace);
    ASSERT_TRUE(LevelManager_CV::instace->SelectedPlayer);
    EXPECT_TRUE(LevelManager_CV::instace->SelectedPlayer->activeInHierarchy());
    ASSERT_TRUE(TimeController::Instance);
    EXPECT_TRUE(TimeController::Instance->StartTimer);
    // Comparing the time over one second proves that the clock runs, whatever the level's time
    // limit is.
    const float left = TimeController::Instance->secondsLeft();
    tw.StepSeconds(1);
    EXPECT_LT(TimeController::Instance->secondsLeft(), left);
}

}  // namespace
}  // namespace content_test
