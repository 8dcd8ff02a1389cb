// A drift level in the real "GamePlay_KT" scene: the driven car scores, the
// display is up, and banking drifts on the pads plays the level through.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/Scenes.h"
#include "content/levels/LevelCatalogue.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/DriftCanvasManager.h"
#include "game/gameplay/DriftObjective.h"
#include "game/gameplay/DriftPhysics.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/TimeController.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

namespace levels = content::levels;

// Registers the scenes and starts the player statistics before any load, then gives the tests a
// way to enter a drift level with a chosen car. Each test gets a fixture, and so a world, of its
// own.
class DriftLevelScene : public ::testing::Test {
protected:
    DriftLevelScene() {
        content::RegisterScenes(tw.world());
        analytics::AnalyticsServices::Of(tw.world()).playerStats().Initialize();
        // These flags are static and outlive a world, so a test that ended with the time over or
        // the game paused would otherwise leak that state into the next one.
        TimeController::isTimeOver = false;
        TimeController::isGamePaused = false;
    }
    // The preferences are written before the load because the scene picks its level and car from
    // them. Mode 3 is the same index the tests pass to the catalogue's Find. A failed ASSERT in
    // here leaves this helper but not the calling test.
    void Load(int level, int car) {
        PrefsManager::SetGameMode("challange");
        PrefsManager::SetLevelMode(3);
        PrefsManager::SetCurrentLevel(level);
        PrefsManager::SetSelectedPlayerValue(car);
        ASSERT_TRUE(tw->LoadSceneNow("GamePlay_KT"));
        tw.Step(2);
    }
    // A path that finds nothing counts as not shown. Otherwise the object and all its parents have
    // to be active.
    bool Shown(const char* path) {
        engine::GameObject* object = tw->FindByPath(path);
        return object && object->activeInHierarchy();
    }
    testing_support::TestWorld tw;
};

TEST_F(DriftLevelScene, TheDrivenCarScoresAndBankingOnEveryPadCompletesTheLevel) {
    // The plan comes from the same catalogue entry that Load selects, so texts, targets and pad
    // positions are compared with the data and not with copies in the test.
    const levels::LevelPlan& plan = *levels::GameLevels().Find(3, 5);
    Load(5, 2);
    LevelManager_CV& manager = *LevelManager_CV::instace;
    // The level starts on foot: the player gets into the chosen car first.
    GameManager::Instance->CurrentCar = LevelManager_CV::instace->SelectedPlayer;
    GameManager::Instance->GetInVehicle();
    tw.StepSeconds(0.6);  // past the blank image
    // Adds one for each enabled scorer. All cars carry one, but just the driven car's may run, or
    // parked cars would score as well.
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
    // The line shows the objective's text, two spaces, and the progress from zero to the target.
    EXPECT_EQ(tw->FindByPath("HudCanvas/ObjectiveLine/Text")->GetComponent<engine::Text>()->text(),
              plan.objectives[0].text + "  0 / " + std::to_string(plan.objectives[0].target));

    // The objectives are met in plan order, and the complete panel has to stay hidden until the
    // last one has been banked.
    for (const levels::Objective& objective : plan.objectives) {
        SCOPED_TRACE(objective.text);
        EXPECT_FALSE(Shown("PanelCanvas/Complete"));
        // Puts the car 5 units off the pad's point along both x and z, about 7 away on the ground,
        // so it counts as on the pad without standing at its centre.
        manager.SelectedPlayer->transform().SetPosition(objective.points[0] + engine::Vector3{5, 0.6f, 5});
        // The target is added to the running total and not assigned, so points for the second pad
        // come on top of those from the first.
        scorer.driftPointTotal += objective.target;  // as a banked drift adds it
        tw.Step(2);
    }
    tw.StepSeconds(1);
    EXPECT_TRUE(Shown("PanelCanvas/Complete"));
}

// Drift levels played by a script at the wheel: along the roads to each pad
// in turn, then handbrake turns with counter-steer there until its target
// is banked.
TEST_F(DriftLevelScene, LevelsAreWonByDriftingOnTheirPadsInTime) {
    using engine::Vector3;
    // Holds one list of corners for each objective of the level, in the same order. An empty list
    // means a straight drive, and the pad itself is appended later, so it does not belong in here.
    struct Case {
        int level;
        std::vector<std::vector<Vector3>> corners;  // on the way to each pad
    };
    // Level 6, for example, has two pads: the way to the first goes by (80, 200), the way to the
    // second by (80, 200) and then (240, 200).
    const Case cases[] = {{1, {{}}},
                          {3, {{{-40, 0, -40}, {-160, 0, -40}}}},
                          {5, {{}, {}}},
                          {6, {{{80, 0, 200}}, {{80, 0, 200}, {240, 0, 200}}}},
                          {8, {{}, {}}}};
    for (const Case& c : cases) {
        const int number = c.level;
        SCOPED_TRACE(number);
        const levels::LevelPlan& plan = *levels::GameLevels().Find(3, number);
        // The scene is loaded anew for each case, so the manager and car references below are
        // taken after this and must not be carried over.
        Load(number, 0);
        LevelManager_CV& manager = *LevelManager_CV::instace;
        if (GameManager::Instance && !manager.SelectedPlayer->GetComponent<DriftPhysics>()->enabled()) {
            // A level that starts on foot: the player gets into the chosen car first.
            GameManager::Instance->CurrentCar = manager.SelectedPlayer;
            GameManager::Instance->GetInVehicle();
            tw.StepSeconds(0.6);
        }
        ASSERT_TRUE(manager.SelectedPlayer->GetComponent<DriftPhysics>()->enabled());
        auto& car = *manager.SelectedPlayer->GetComponent<vehicle::VehicleController>();
        // Hands the wheel to this script before the first SetInputs.
        car.externalController = true;
        // Both the steering helper and the loops work on this one variable: the lambdas capture it
        // by reference, so changing it redirects the car at once.
        Vector3 pad{0};
        // Holds one set of inputs for a time at 60 frames a second, so 0.5 seconds is 30 frames.
        // The brake stays at 0.
        auto drive = [&](float gas, float steer, float handbrake, double seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
                car.SetInputs(gas, 0, steer, handbrake);
                tw.Step();
            }
        };
        // Steers by the sine of the angle between heading and target, taken from the upward part
        // of their cross product after both are flattened to the ground. Its sign gives the side.
        // Times three, a target 10 degrees off gives about 0.52, and from roughly 20 degrees the
        // steering is at full lock.
        auto towardsPad = [&] {
            engine::Vector3 to = pad - car.transform().position(), heading = car.transform().forward();
            to.y = heading.y = 0;
            const float turn = glm::dot(glm::cross(heading, glm::normalize(to)), engine::Vector3{0, 1, 0});
            return std::clamp(turn * 3, -1.0f, 1.0f);
        };
        int attempts = 0;
        for (size_t o = 0; o < plan.objectives.size(); ++o) {
            const levels::Objective& objective = plan.objectives[o];
            DriftObjective* current = nullptr;
            // The marker is found by its text among those shown, so the objectives of a level need
            // distinct texts. With equal ones the last match would be taken.
            for (DriftObjective* shown : tw->FindObjectsOfType<DriftObjective>())
                if (shown->objectiveText == objective.text) current = shown;
            ASSERT_NE(current, nullptr) << objective.text << " is shown";
            std::vector<Vector3> way = c.corners[o];
            way.push_back(objective.points[0]);
            for (const Vector3& point : way) {
                pad = point;
                // The last point is the pad, where coming within 20 is enough to start drifting.
                // Corners are taken to within 6 so that the car stays on the road. The address
                // comparison works because the loop walks the vector by reference.
                const float reach = &point == &way.back() ? 20 : 6;
                // Allows at most 30 seconds for a point. A car that gets stuck moves on to the
                // next step, and the checks at the end report the failure.
                for (int i = 0; i < 60 * 30 && glm::length(pad - car.transform().position()) > reach; ++i) {
                    const float speed = car.speed();  // km/h: slow enough for the corners
                    // Gas below 35, brake above 45, and coasting in between, which keeps the car
                    // from swinging between the two pedals.
                    car.SetInputs(speed < 35 ? 0.7f : 0, speed > 45 ? 0.4f : 0, towardsPad(), 0);
                    tw.Step();
                }
            }
            // Repeats the drift until the marker has reported or the clock has run out. The clock
            // condition guarantees an end even if the drifts earn nothing.
            while (!current->reported() && TimeController::Instance->secondsLeft() > 0) {
                ++attempts;
                // The run-up aims at the pad again on each frame, since the last drift left the
                // car facing anywhere. It ends at 45 km/h or after 3 seconds.
                for (int i = 0; i < 60 * 3 && car.speed() < 45; ++i) {
                    car.SetInputs(1, 0, towardsPad(), 0);
                    tw.Step();
                }
                // Full lock with the handbrake breaks the tail loose, two seconds of opposite lock
                // on the gas hold the slide, and 1.5 seconds without input let it end so that its
                // points can be banked. With the run-up, an attempt takes at most 7 seconds.
                drive(0.6f, 1, 1, 0.5);
                drive(0.8f, -0.5f, 0, 2);
                drive(0, 0, 0, 1.5);
            }
        }
        tw.Step(2);
        EXPECT_TRUE(Shown("PanelCanvas/Complete")) << "after " << attempts << " drifts";
        EXPECT_GT(TimeController::Instance->secondsLeft(), 0);
    }
}

}  // namespace
}  // namespace content_test
