// The real "GamePlay_KT" scene: every level of every mode builds cleanly, and
// a level plays from its start through its objectives to the next level.

#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "content/levels/LevelCatalogue.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/LevelProperties_KT.h"
#include "game/gameplay/TimeController.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

namespace levels = content::levels;
using Names = std::vector<std::string>;

// Prepares a world with the scenes registered, and offers the steps the tests share: choose a
// level, load it, report its markers, and read back the log, the analytics and the panels.
// Preferences have to be set before Load, because the scene is built from them.
class GamePlayScene : public ::testing::Test {
protected:
    GamePlayScene() {
        content::RegisterScenes(tw.world());
        analytics::AnalyticsServices::Of(tw.world()).playerStats().Initialize();
        // Static flags survive the world of the test before, and a leftover time-over or pause
        // would spoil the next level's start.
        TimeController::isTimeOver = false;
        TimeController::isGamePaused = false;
    }
    void Challenge(int levelMode, int level) {
        PrefsManager::SetGameMode("challange");
        PrefsManager::SetLevelMode(levelMode);
        PrefsManager::SetCurrentLevel(level);
    }
    // The two frames after the load let the scene's objects start and update before anything is
    // checked. They also use up 2/60 of a second of the level's time.
    void Load() {
        ASSERT_TRUE(tw->LoadSceneNow("GamePlay_KT"));
        tw.Step(2);
    }
    // Returns the texts and not a count, so that a comparison with an empty list prints the
    // messages when it fails.
    Names Errors() {
        Names errors;
        for (const auto& line : tw.TakeLog())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        return errors;
    }
    // Turns the progression events into short lines such as "start challange 3". Reading takes the
    // events out of the queue, so a second call returns what came after the first, and events of
    // other kinds are dropped along the way.
    Names Progression() {
        Names out;
        for (const auto& event : analytics::AnalyticsServices::Of(tw.world()).TakeEvents())
            if (event.value("sdk", "") == "progression")
                out.push_back(event.value("status", "") + " " + event.value("progression", "") + " " +
                              std::to_string(event.value("score", 0)));
        return out;
    }
    bool Shown(const char* path) {
        engine::GameObject* object = tw->FindByPath(path);
        return object && object->activeInHierarchy();
    }
    // Expects the HUD to exist, so it is for use after Load.
    std::string ObjectiveLine() {
        return tw->FindByPath("HudCanvas/ObjectiveLine/Text")->GetComponent<engine::Text>()->text();
    }
    // Looks the instance up on each call because loading a scene replaces the manager. A stored
    // reference would be stale after a reload.
    LevelManager_CV& manager() { return *LevelManager_CV::instace; }
    // The report of every objective marker of the level, the last one completing it.
    void CompleteLevel() {
        // The count is read once, before the first report. A frame passes after each report so
        // that the game can move on to the next marker.
        const size_t markers = manager().currentLevelPropertiesKT->LevelObjective.size();
        for (size_t i = 0; i < markers; ++i) {
            manager().TaskCompleted();
            tw.Step();
        }
    }

    testing_support::TestWorld tw;
};

TEST_F(GamePlayScene, EveryLevelOfEveryModeAndEveryFreeRoamBuildsWithoutAnError) {
    const levels::LevelCatalogue& catalogue = levels::GameLevels();
    // Level counts by mode, 50 in all. Adding levels to the catalogue means changing these numbers
    // too.
    const int expected[] = {20, 10, 10, 10};
    for (int mode = 0; mode < levels::kLevelModes; ++mode) {
        EXPECT_EQ(catalogue.LevelCount(mode), expected[mode]);
        for (int level = 1; level <= catalogue.LevelCount(mode); ++level) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(level));
            Challenge(mode, level);
            // Cycles through cars 0 to 6: level 6 gets car 6 and level 7 gets car 0. Even a mode
            // with ten levels thus tries all seven.
            PrefsManager::SetSelectedPlayerValue(level % 7);
            Load();
            EXPECT_EQ(Errors(), Names{});
            ASSERT_TRUE(LevelManager_CV::instace);
            ASSERT_TRUE(TimeController::Instance);
            EXPECT_EQ(manager().SelectedPlayer.get(), manager().Players[static_cast<size_t>(level % 7)].get());
            // Load has already run two frames of 1/60 second, so those are added back before
            // comparing with the plan's limit.
            EXPECT_FLOAT_EQ(TimeController::Instance->secondsLeft() + 2.0f / 60,
                            static_cast<float>(catalogue.Find(mode, level)->timeLimit));
        }
    }
    // All three variants load in the same world right after the levels, so they also have to build
    // cleanly over what a challenge left in the preferences.
    for (const char* variant : {"city", "stunt", "chase"}) {
        SCOPED_TRACE(variant);
        PrefsManager::SetGameMode("Free");
        PrefsManager::SetFreeRoamVariant(variant);
        Load();
        EXPECT_EQ(Errors(), Names{});
        EXPECT_TRUE(manager().SelectedPlayer->activeSelf());
        EXPECT_FALSE(TimeController::Instance->StartTimer);
    }
}

TEST_F(GamePlayScene, LevelThreePlaysThroughItsObjectivesAndNextLoadsLevelFour) {
    Challenge(0, 3);
    // Level 3 is the highest one open at the start, so that completing it has something to unlock.
    PrefsManager::SetLevelLocking(3);
    const levels::LevelPlan& plan = *levels::GameLevels().Find(0, 3);
    Load();
    EXPECT_EQ(tw->activeScene().name, "GamePlay_KT");
    // The tolerance covers the two frames that Load has run, about 0.033 seconds.
    EXPECT_NEAR(TimeController::Instance->secondsLeft(), plan.timeLimit, 0.05);
    EXPECT_TRUE(TimeController::Instance->StartTimer);
    EXPECT_EQ(ObjectiveLine(), plan.objectives[0].text);
    tw.StepSeconds(1);
    EXPECT_EQ(UiManagerObject_CV::instance->ObjectiveText->text(), plan.statement);
    // Besides checking the start event this empties the queue, so the later check sees the
    // completion alone.
    EXPECT_EQ(Progression(), Names{"start challange 3"});

    // Read after the load and before the markers report, so the difference is what completing the
    // level paid.
    const int coinsBefore = PrefsManager::GetCoinsValue();
    CompleteLevel();
    EXPECT_TRUE(Shown("PanelCanvas/Complete"));
    EXPECT_EQ(PrefsManager::GetLevelLocking(), 4);
    // Rewards are indexed from 0, so level 3 is entry 2. The coins counted during the level are
    // paid on top of it.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), coinsBefore + manager().Reward[2] + manager().coinsCounter);
    EXPECT_EQ(manager().Reward[2], plan.reward);
    EXPECT_EQ(Progression(), Names{"complete challange 3"});

    tw.StepSeconds(4);  // the counter shows the buttons
    EXPECT_EQ(engine::EventSystem::Of(tw.world()).Click(*tw->FindByPath("PanelCanvas/Complete/Window/Buttons/Next")),
              "");
    tw.StepSeconds(3);
    EXPECT_EQ(tw->activeScene().name, "GamePlay_KT");
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 4);
    // The three seconds cover both the loading and some play, so the time used is not known
    // exactly. Centred on 1.5 with a tolerance of 1.6, the check accepts anything up to 3.1
    // seconds gone from level 4's limit.
    EXPECT_NEAR(TimeController::Instance->secondsLeft() + 1.5f, levels::GameLevels().Find(0, 4)->timeLimit, 1.6);
    EXPECT_EQ(Errors(), Names{});
}

// At 1280×720 and at 1920×1080 every HUD button lies on the screen and is
// what a press at its centre reaches.
TEST_F(GamePlayScene, TheHudsButtonsAreOnScreenAndUncoveredAtBothSizes) {
    Challenge(0, 2);
    Load();
    // The level starts on foot: the player gets into the chosen car first.
    GameManager::Instance->CurrentCar = LevelManager_CV::instace->SelectedPlayer;
    GameManager::Instance->GetInVehicle();
    tw.StepSeconds(0.6);  // past the blank image
    // The objective panel lies over the HUD and would take the presses the test sends to the
    // buttons.
    tw->FindByPath("PanelCanvas/ObjectivePanel")->SetActive(false);
    const char* paths[] = {"HudCanvas/PauseButton",
                           "HudCanvas/Siren",
                           "HudCanvas/Respawn",
                           "HudCanvas/Drift",
                           "HudCanvas/DrivingControls/Buttons/Left",
                           "HudCanvas/DrivingControls/Buttons/Right",
                           "HudCanvas/DrivingControls/Buttons/Gas",
                           "HudCanvas/DrivingControls/Buttons/Brake",
                           "HudCanvas/DrivingControls/Buttons/Handbrake",
                           "HudCanvas/DrivingControls/Buttons/NitroButton"};
    for (const engine::Vector2 screen : {engine::Vector2(1280, 720), engine::Vector2(1920, 1080)}) {
        SCOPED_TRACE(screen.x);
        engine::UiSystem::Of(tw.world()).SetScreenSize(screen);
        // Gives the interface a frame at the new size before rectangles are read and presses are
        // tried.
        tw.Step();
        for (const char* path : paths) {
            SCOPED_TRACE(path);
            engine::GameObject* button = tw->FindByPath(path);
            ASSERT_NE(button, nullptr);
            const engine::ScreenRect rect = button->GetComponent<engine::RectTransform>()->rect();
            EXPECT_GE(rect.xMin(), 0);
            EXPECT_GE(rect.yMin(), 0);
            EXPECT_LE(rect.xMax(), screen.x);
            EXPECT_LE(rect.yMax(), screen.y);
            engine::GameObject* hit = engine::EventSystem::Of(tw.world()).Raycast(rect.center());
            ASSERT_NE(hit, nullptr);
            // A press may land on a child such as the button's label, which counts as reaching the
            // button.
            EXPECT_TRUE(hit == button || hit->transform().IsChildOf(button->transform())) << hit->name();
        }
    }
}

// Every button of the pause, settings and offer panels lies inside its window
// and is what a press at its centre reaches.
TEST_F(GamePlayScene, ThePanelsButtonsLieInsideTheirWindows) {
    Challenge(0, 1);
    Load();
    tw->FindByPath("PanelCanvas/ObjectivePanel")->SetActive(false);
    // One panel is open at a time. It is closed again at the end of the loop, or it could cover
    // the next one and catch its presses.
    for (const char* panel : {"Pause", "Settings", "OutOfFuel", "Repair", "RewardedOffer", "RateUs"}) {
        SCOPED_TRACE(panel);
        // The named object is the shade behind the panel, and its child Window holds the controls
        // and sets the bounds they have to keep.
        engine::GameObject& shade = *tw->FindByPath(std::string("PanelCanvas/") + panel);
        shade.SetActive(true);
        tw.Step();
        engine::GameObject& window = shade.transform().Find("Window")->gameObject();
        const engine::ScreenRect bounds = window.GetComponent<engine::RectTransform>()->rect();
        // Sliders are checked for their left and right edges, buttons below for all four.
        for (engine::Slider* slider : window.GetComponentsInChildren<engine::Slider>()) {
            const engine::ScreenRect rect = slider->GetComponent<engine::RectTransform>()->rect();
            EXPECT_GE(rect.xMin(), bounds.xMin());
            EXPECT_LE(rect.xMax(), bounds.xMax()) << "the slider stays inside";
        }
        for (engine::Button* button : window.GetComponentsInChildren<engine::Button>()) {
            SCOPED_TRACE(button->gameObject().name());
            const engine::ScreenRect rect = button->GetComponent<engine::RectTransform>()->rect();
            EXPECT_GE(rect.xMin(), bounds.xMin());
            EXPECT_LE(rect.xMax(), bounds.xMax());
            EXPECT_GE(rect.yMin(), bounds.yMin());
            EXPECT_LE(rect.yMax(), bounds.yMax());
            engine::GameObject* hit = engine::EventSystem::Of(tw.world()).Raycast(rect.center());
            ASSERT_NE(hit, nullptr);
            // Walks up from whatever was hit to the nearest button. Another button lying on top
            // would be found instead and fail the check.
            EXPECT_EQ(hit->GetComponentInParent<engine::Button>(), button);
        }
        shade.SetActive(false);
    }
}

// Mode 1 has ten levels, so there is no level 11 for Next to load and the menu has to come up
// instead.
TEST_F(GamePlayScene, NextAfterTheModesLastLevelReturnsToTheMenu) {
    Challenge(1, 10);
    Load();
    CompleteLevel();
    UiManagerObject_CV::instance->Next();
    tw.StepSeconds(3);
    EXPECT_EQ(tw->activeScene().name, "MenuScene_KT");
}

TEST_F(GamePlayScene, TimeUpFailsTheLevelOnceAndFreezesTheCar) {
    Challenge(0, 1);
    Load();
    // Throws away the start event, so that the final comparison shows the outcome of the level and
    // nothing else.
    Progression();
    // Cuts the clock down so that it runs out within the two seconds that follow, without playing
    // the whole limit.
    TimeController::Instance->UpdateTimer(1);
    tw.StepSeconds(2);
    EXPECT_TRUE(Shown("PanelCanvas/Fail"));
    tw.StepSeconds(4);
    EXPECT_TRUE(Shown("PanelCanvas/Fail/Window/Buttons")) << "retry and menu once the counter has run";
    EXPECT_TRUE(manager().SelectedPlayer->GetComponent<engine::Rigidbody>()->isKinematic());
    // Reports that arrive after the failure must change nothing: no complete panel, no completion
    // event, and still a single fail event.
    CompleteLevel();
    EXPECT_FALSE(Shown("PanelCanvas/Complete"));
    EXPECT_EQ(Progression(), Names{"fail challange 1"});
}

// Each mode's progress is kept apart. Completing the desert level moves the desert lock from 1 to
// 2, while the lock of mode 0 stays at the 1 it starts with.
TEST_F(GamePlayScene, CompletingDesertLevelOneOpensDesertLevelTwo) {
    Challenge(2, 1);
    PrefsManager::SetDesertLevelLocking(1);
    Load();
    CompleteLevel();
    EXPECT_TRUE(Shown("PanelCanvas/Complete"));
    EXPECT_EQ(PrefsManager::GetDesertLevelLocking(), 2);
    EXPECT_EQ(PrefsManager::GetLevelLocking(), 1);
}

TEST_F(GamePlayScene, TheChaseVariantRunsAPoliceCarAfterThePlayer) {
    PrefsManager::SetGameMode("Free");
    PrefsManager::SetFreeRoamVariant("chase");
    Load();
    engine::GameObject* police = manager().PoliceCarAi.get();
    ASSERT_NE(police, nullptr);
    EXPECT_TRUE(police->activeInHierarchy());
    EXPECT_TRUE(Shown("HudCanvas/Status/PoliceLight"));
    const engine::Vector3 player = manager().SelectedPlayer->transform().position();
    // The distance at the start is the yardstick: after six seconds the police car must be more
    // than 5 units nearer. The player's position is read again then, since the car may have moved
    // or been pushed.
    const float before = glm::distance(police->transform().position(), player);
    tw.StepSeconds(6);
    EXPECT_LT(glm::distance(police->transform().position(), manager().SelectedPlayer->transform().position()),
              before - 5);

    // Loading the city afterwards shows that the pursuit does not carry over. The police car still
    // exists there but stays inactive, and so does its light.
    PrefsManager::SetFreeRoamVariant("city");
    Load();
    ASSERT_NE(manager().PoliceCarAi.get(), nullptr);
    EXPECT_FALSE(manager().PoliceCarAi->activeInHierarchy()) << "no pursuit in the city roam";
    EXPECT_FALSE(Shown("HudCanvas/Status/PoliceLight"));
}

TEST_F(GamePlayScene, FreeRoamDeliveriesPayFiveHundredAndTheTimerDoesNotRun) {
    PrefsManager::SetGameMode("Free");
    Load();
    const int before = PrefsManager::GetCoinsValue();
    // Kept so that the two seconds below would show up as a difference if the clock were running.
    const float left = TimeController::Instance->secondsLeft();
    // Three deliveries at 500 make 1500. Free roam has no end, so even after the third one the
    // complete panel stays away.
    for (int i = 0; i < 3; ++i) manager().TaskCompleted();
    tw.StepSeconds(2);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), before + 1500);
    EXPECT_FLOAT_EQ(TimeController::Instance->secondsLeft(), left);
    EXPECT_FALSE(Shown("PanelCanvas/Complete"));
}

}  // namespace
}  // namespace content_test
