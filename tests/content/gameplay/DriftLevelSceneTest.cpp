// A drift level in the real "GamePlay_KT" scene: the driven car scores, the
// display is up, and banking drifts on the pads plays the level through.

#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "content/levels/LevelCatalogue.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/DriftCanvasManager.h"
#include "game/gameplay/DriftObjective.h"
#include "game/gameplay/DriftPhysics.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/TimeController.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

namespace levels = content::levels;

class DriftLevelScene : public ::testing::Test {
protected:
    DriftLevelScene() {
        content::RegisterScenes(tw.world());
        analytics::AnalyticsServices::Of(tw.world()).playerStats().Initialize();
        TimeController::isTimeOver = false;
        TimeController::isGamePaused = false;
    }
    void Load(int level, int car) {
        PrefsManager::SetGameMode("challange");
        PrefsManager::SetLevelMode(3);
        PrefsManager::SetCurrentLevel(level);
        PrefsManager::SetSelectedPlayerValue(car);
        ASSERT_TRUE(tw->LoadSceneNow("GamePlay_KT"));
        tw.Step(2);
    }
    bool Shown(const char* path) {
        engine::GameObject* object = tw->FindByPath(path);
        return object && object->activeInHierarchy();
    }
    testing_support::TestWorld tw;
};

TEST_F(DriftLevelScene, TheDrivenCarScoresAndBankingOnEveryPadCompletesTheLevel) {
    const levels::LevelPlan& plan = *levels::GameLevels().Find(3, 5);
    Load(5, 2);
    LevelManager_CV& manager = *LevelManager_CV::instace;
    int scoring = 0;
    for (size_t i = 0; i < manager.Players.size(); ++i) {
        auto* scorer = manager.Players[i]->GetComponent<DriftPhysics>();
        ASSERT_NE(scorer, nullptr) << "every player car carries a scorer";
        EXPECT_EQ(scorer->driftCanvasManager.get(), tw->FindObjectOfType<DriftCanvasManager>(true));
        scoring += scorer->enabled();
    }
    EXPECT_EQ(scoring, 1);
    DriftPhysics& scorer = *manager.SelectedPlayer->GetComponent<DriftPhysics>();
    EXPECT_TRUE(scorer.enabled());
    EXPECT_TRUE(manager.SelectedPlayer->GetComponent<vehicle::VehicleController>()->useCounterSteering);
    EXPECT_TRUE(Shown("DriftCanvas"));
    EXPECT_FALSE(Shown("DriftCanvas/DriftGauge")) << "until a drift starts";
    EXPECT_EQ(tw->FindByPath("HudCanvas/ObjectiveLine/Text")->GetComponent<engine::Text>()->text(),
              plan.objectives[0].text + "  0 / " + std::to_string(plan.objectives[0].target));

    for (const levels::Objective& objective : plan.objectives) {
        SCOPED_TRACE(objective.text);
        EXPECT_FALSE(Shown("PanelCanvas/Complete"));
        manager.SelectedPlayer->transform().SetPosition(objective.points[0] + engine::Vector3{5, 0.6f, 5});
        scorer.driftPointTotal += objective.target;  // as a banked drift adds it
        tw.Step(2);
    }
    tw.StepSeconds(1);
    EXPECT_TRUE(Shown("PanelCanvas/Complete"));
}

}  // namespace
}  // namespace content_test
