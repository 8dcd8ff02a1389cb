/*
 * Brings the menu or a challenge level up in a test world and clicks buttons in it. The starters
 * register the scenes and clear static time flags, which outlive a single world, before loading,
 * and return false without running a frame if the load fails. The level choice must be in the
 * preferences before the scene loads.
 */
#include "SceneStart.h"

#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "engine/ui/EventSystem.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/TimeController.h"
#include "platform/analytics/AnalyticsServices.h"

namespace content_test {

bool StartMenuScene(testing_support::TestWorld& tw) {
    content::RegisterScenes(tw.world());
    TimeController::isTimeOver = false;
    if (!tw->LoadSceneNow("MenuScene_KT")) return false;
    tw.Step();
    return true;
}

bool StartChallengeLevel(testing_support::TestWorld& tw, int levelMode, int level) {
    content::RegisterScenes(tw.world());
    analytics::AnalyticsServices::Of(tw.world()).playerStats().Initialize();
    TimeController::isTimeOver = false;
    TimeController::isGamePaused = false;
    PrefsManager::SetGameMode("challange");
    PrefsManager::SetLevelMode(levelMode);
    PrefsManager::SetCurrentLevel(level);
    if (!tw->LoadSceneNow("GamePlay_KT")) return false;
    tw.Step(2);
    return true;
}

void PressButton(testing_support::TestWorld& tw, const std::string& path) {
    engine::GameObject* button = tw->FindByPath(path);
    ASSERT_NE(button, nullptr) << path;
    EXPECT_EQ(engine::EventSystem::Of(tw.world()).Click(*button), "") << path;
    tw.Step();
}

}  // namespace content_test
