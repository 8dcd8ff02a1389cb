// The incidents of every level in the real "GamePlay_KT" scene: each one the
// level file lists is built, stands on the ground it belongs to, and the
// pursuit spawners and water work with the scene's own cars.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/levels/LevelCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/Countdownforrace.h"
#include "game/gameplay/DistanceCaculater.h"
#include "game/gameplay/Forwater.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/RestPosion.h"
#include "game/gameplay/SpawnTemplate.h"
#include "game/gameplay/SpeedChecker.h"
#include "game/gameplay/TimeController.h"
#include "game/gameplay/TumblingProp.h"
#include "game/gameplay/ontrigger.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

namespace levels = content::levels;
using engine::Vector3;

// Loads the gameplay scene for a chosen level or free-roam variant and compares the direct
// children of its "Incidents" object with the lists in the catalogue. The counting helpers go
// through root(), so they work only after a load.
class IncidentScene : public ::testing::Test {
protected:
    IncidentScene() {
        content::RegisterScenes(tw.world());
        // These flags are static and outlive the world of an earlier test, so they are cleared
        // before a scene is loaded.
        TimeController::isTimeOver = false;
        TimeController::isGamePaused = false;
    }
    void LoadLevel(int mode, int level) {
        PrefsManager::SetGameMode("challange");
        PrefsManager::SetLevelMode(mode);
        PrefsManager::SetCurrentLevel(level);
        Load();
    }
    void LoadRoam(const char* variant) {
        PrefsManager::SetGameMode("Free");
        PrefsManager::SetFreeRoamVariant(variant);
        Load();
    }
    // The preferences must be set before this runs. A failed assertion leaves only this method, so
    // the failure is recorded but LoadLevel, LoadRoam and the test itself carry on.
    void Load() {
        ASSERT_TRUE(tw->LoadSceneNow("GamePlay_KT"));
        tw.Step(2);
    }
    // The lookup is repeated on each call, so the result belongs to the scene loaded last.
    // "Incidents" must exist, because the result is dereferenced at once.
    engine::Transform& root() { return tw->Find("Incidents")->transform(); }
    // Adds 1 for each direct child that carries a T, as the comparison converts to 0 or 1. Deeper
    // descendants are not visited, so a component further down in an incident does not count.
    template <class T>
    size_t Count() {
        size_t n = 0;
        for (engine::Transform* child : root().children()) n += child->gameObject().GetComponent<T>() != nullptr;
        return n;
    }
    size_t CountTagged(const char* tag) {
        size_t n = 0;
        for (engine::Transform* child : root().children()) n += child->gameObject().CompareTag(tag);
        return n;
    }
    size_t CountNamed(const std::string& prefix) {
        size_t n = 0;
        // rfind with position 0 can match only at the start of the name, so "BaitCar" counts
        // "BaitCar2" but not "OldBaitCar".
        for (engine::Transform* child : root().children()) n += child->gameObject().name().rfind(prefix, 0) == 0;
        return n;
    }
    // Cars placed by the level: spare player cars shown beside the chosen
    // one, else civilian ones.
    size_t ParkedCars() {
        const LevelManager_CV& manager = *LevelManager_CV::instace;
        size_t shown = 0;
        // Empty entries in Players are skipped before activeSelf is asked.
        for (const auto& car : manager.Players) shown += car && car->activeSelf();
        // The chosen car is among the active players and is taken off again: 3 active player cars
        // and no "ParkedCar" child give 2. The subtraction is unsigned and relies on at least one
        // player car being active.
        return shown - 1 + CountNamed("ParkedCar");
    }
    // Every incident stands on the surface under it (a road, the ground, a
    // deck), neither buried nor floating nor on a roof.
    void ExpectOnTheGround() {
        for (engine::Transform* child : root().children()) {
            const std::string& name = child->gameObject().name();
            if (name.rfind("PursuitSpawner", 0) == 0) continue;  // only a place
            const Vector3 at = child->position();
            // The ray starts 30 above the incident and runs 60 down, so for an incident at y = 2
            // it covers heights from 32 to -28.
            const Vector3 from = at + Vector3{0, 30, 0};
            // If nothing is hit, this value stays and the comparison below fails, so an incident
            // over empty space is reported.
            float top = -1e9f;
            // Bodies such as cars and the incident's own object are skipped, and the highest
            // remaining hit is kept whatever order the hits come in. A roof above the incident
            // therefore becomes the top and shows up as a mismatch.
            for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, {0, -1, 0}, 60))
                if (!hit.rigidbody && &hit.collider->gameObject() != &child->gameObject())
                    top = std::max(top, hit.point.y);
            // With a surface at y = 0, an incident at 0.5 passes, while one at 1.0 floats too high
            // and one at -1.0 is buried.
            EXPECT_NEAR(top, at.y, 0.7f) << name << " at " << at.x << ", " << at.y << ", " << at.z;
        }
    }
    // Takes the plan as the truth and compares counts by component, tag or name. A surplus fails
    // as well as a shortage, except where the map adds coins or speed gates of its own.
    void ExpectBuilt(const levels::Incidents& incidents) {
        const size_t coins = incidents.coins.size();
        // Map coins come on top of the listed ones, so the count must be strictly greater: with an
        // empty list at least one coin must still be there.
        if (incidents.mapCoins) {
            EXPECT_GT(CountTagged("Coin"), coins);
        } else {
            EXPECT_EQ(CountTagged("Coin"), coins);
        }
        if (incidents.mapSpeedGates) {
            EXPECT_GT(Count<SpeedChecker>(), incidents.speedGates.size());
        } else {
            EXPECT_EQ(Count<SpeedChecker>(), incidents.speedGates.size());
        }
        EXPECT_EQ(CountTagged("Check"), incidents.checkGates.size());
        EXPECT_EQ(Count<RestPosion>(), incidents.resetPoints.size() + 1);  // and one at the start
        EXPECT_EQ(Count<Forwater>(), incidents.water.size());
        // Fail zones are counted by component and by tag, so a zone that lacks either one is
        // noticed.
        EXPECT_EQ(Count<ontrigger>(), incidents.failZones.size());
        EXPECT_EQ(CountTagged("Fail"), incidents.failZones.size());
        EXPECT_EQ(CountTagged("Stunt"), incidents.stuntZones.size());
        EXPECT_EQ(Count<TumblingProp>(), incidents.props.size());
        EXPECT_EQ(Count<DistanceCaculater>(), incidents.pursuitSpawners.size());
        EXPECT_EQ(CountNamed("BaitCar"), incidents.baitCars.size());
        EXPECT_EQ(ParkedCars(), incidents.parkedCars.size());
        // The countdown object must be present exactly when the plan gives a countdown above 0;
        // both directions are checked.
        EXPECT_EQ(tw->Find("StartCountdown", true) != nullptr, incidents.countdown > 0);
        ExpectOnTheGround();
    }

    testing_support::TestWorld tw;
};

// All levels and roams are loaded one after another in the same world, so the counts must also
// come out right after many earlier loads.
TEST_F(IncidentScene, EveryLevelAndRoamHasTheIncidentsItListsOnTheGround) {
    const levels::LevelCatalogue& catalogue = levels::GameLevels();
    for (int mode : {0, 1, 2}) {
        int withIncidents = 0;
        // Levels are numbered from 1, so the last one is LevelCount itself.
        for (int level = 1; level <= catalogue.LevelCount(mode); ++level) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(level));
            // The result is dereferenced at once, so the catalogue must hold each number from 1 to
            // LevelCount without a gap.
            const levels::LevelPlan& plan = *catalogue.Find(mode, level);
            LoadLevel(mode, level);
            ExpectBuilt(plan.incidents);
            withIncidents += !plan.incidents.empty();
        }
        // Holds only if no level of the mode has an empty incident list: one empty level out of 5
        // would give 4.
        EXPECT_EQ(withIncidents, catalogue.LevelCount(mode)) << "mode " << mode;
    }
    for (const levels::FreeRoamPlan& roam : catalogue.freeRoam) {
        SCOPED_TRACE(roam.variant);
        LoadRoam(roam.variant.c_str());
        ExpectBuilt(roam.incidents);
        EXPECT_FALSE(roam.incidents.empty());
    }
}

// Reads only the catalogue and loads no scene, so a failure here points to the level data.
TEST_F(IncidentScene, EachModeHasItsOwnMix) {
    const levels::LevelCatalogue& catalogue = levels::GameLevels();
    // True as soon as one level of the mode satisfies the predicate; the other levels of that mode
    // may lack the incident.
    const auto any = [&](int mode, auto has) {
        for (const levels::LevelPlan& plan : catalogue.levels)
            if (plan.levelMode == mode && has(plan.incidents)) return true;
        return false;
    };
    // Wreck goals are kept among a plan's objectives and not its incidents, hence a search
    // separate from the one above.
    const auto wreck = [&](int mode) {
        for (const levels::LevelPlan& plan : catalogue.levels)
            for (const levels::Objective& objective : plan.objectives)
                if (plan.levelMode == mode && objective.kind == levels::ObjectiveKind::Wreck) return true;
        return false;
    };
    for (int mode : {0, 1}) {
        EXPECT_TRUE(wreck(mode)) << mode;
        EXPECT_TRUE(any(mode, [](const levels::Incidents& i) { return !i.pursuitSpawners.empty(); })) << mode;
        EXPECT_TRUE(any(mode, [](const levels::Incidents& i) { return !i.water.empty(); })) << mode;
    }
    EXPECT_TRUE(any(2, [](const levels::Incidents& i) { return !i.failZones.empty(); }));
    EXPECT_TRUE(any(2, [](const levels::Incidents& i) { return !i.stuntZones.empty(); }));
    EXPECT_FALSE(catalogue.FindFreeRoam("chase")->incidents.pursuitSpawners.empty());
    EXPECT_TRUE(catalogue.FindFreeRoam("stunt")->incidents.mapCoins);
    // The first city level is a plain drive with time to read the objective:
    // more than twice the next level's limit for a similar way.
    const levels::LevelPlan& first = *catalogue.Find(0, 1);
    EXPECT_GE(first.timeLimit, 50);
    EXPECT_TRUE(first.incidents.pursuitSpawners.empty());
    EXPECT_TRUE(first.incidents.failZones.empty());
    EXPECT_EQ(first.incidents.countdown, 0);
}

TEST_F(IncidentScene, InTheChaseRoamASpawnerSendsOnePursuerWhenThePlayerComesNear) {
    LoadRoam("chase");
    ASSERT_TRUE(LevelManager_CV::instace);
    const LevelManager_CV& manager = *LevelManager_CV::instace;
    ASSERT_TRUE(manager.SelectedPlayer && manager.PoliceCarAi && manager.AiFolder);
    ASSERT_NE(manager.PoliceCarAi->GetComponent<SpawnTemplate>(), nullptr);
    EXPECT_FALSE(manager.FirstCar);  // the pursuit runs from the start
    // Pursuers are added as children of AiFolder, so this count is also the index of the next one:
    // with 2 children before, the new car is GetChild(2).
    const size_t before = manager.AiFolder->childCount();
    DistanceCaculater* target = nullptr;
    // Picks the spawner with the largest Distance, since the car is set down a full 100 units away
    // and must still set it off. On a tie the first one found stays.
    for (engine::Transform* child : root().children())
        if (auto* spawner = child->gameObject().GetComponent<DistanceCaculater>())
            if (!target || spawner->Distance > target->Distance) target = spawner;
    ASSERT_NE(target, nullptr);
    tw.Step();
    // If another spawner has already sent a car, the count and index below would no longer belong
    // to the chosen spawner, so the test is skipped.
    if (manager.AiFolder->childCount() > before) GTEST_SKIP() << "a spawner is already within reach of the start";

    auto* car = manager.SelectedPlayer->GetComponent<vehicle::VehicleController>();
    car->ResetCar(target->transform().position() + Vector3{0, 0.6f, 100}, engine::Quaternion{1, 0, 0, 0});
    tw.Step(3);
    ASSERT_EQ(manager.AiFolder->childCount(), before + 1);
    engine::GameObject& pursuer = manager.AiFolder->GetChild(before)->gameObject();
    EXPECT_EQ(pursuer.tag(), "PoliceCar");
    EXPECT_TRUE(pursuer.activeInHierarchy());
    EXPECT_NE(pursuer.GetComponent<vehicle::VehicleController>(), nullptr);
    EXPECT_TRUE(target->CarSpawn);
    EXPECT_TRUE(manager.FirstCar);
    // The spawner has done its work, so another second of running must leave the count at before +
    // 1.
    tw.StepSeconds(1);
    EXPECT_EQ(manager.AiFolder->childCount(), before + 1);
}

TEST_F(IncidentScene, DrivingIntoTheCityPondPutsTheCarBackAtTheLastResetPoint) {
    LoadRoam("city");
    ASSERT_TRUE(LevelManager_CV::instace);
    LevelManager_CV& manager = *LevelManager_CV::instace;
    ASSERT_TRUE(manager.SelectedPlayer);
    // Where the level starts on foot, the player gets into the chosen car first.
    if (GameManager* onFoot = GameManager::Instance.get()) {
        // GetInVehicle takes no argument, so the car to enter has to be named here first.
        onFoot->CurrentCar = manager.SelectedPlayer;
        onFoot->GetInVehicle();
        tw.StepSeconds(0.6);  // past the blank image
    }
    auto* car = manager.SelectedPlayer->GetComponent<vehicle::VehicleController>();
    ASSERT_NE(car, nullptr);
    const Vector3 start = car->transform().position();
    EXPECT_NEAR(engine::math::Distance(manager.LastPosition, start), 0, 1.0f);  // the start's reset point

    // Checked before root() dereferences the same lookup.
    ASSERT_NE(tw->Find("Incidents"), nullptr);
    engine::GameObject* pond = nullptr;
    // The loop does not stop at a match, so with several water incidents the last one is used.
    for (engine::Transform* child : root().children())
        if (child->gameObject().GetComponent<Forwater>()) pond = &child->gameObject();
    ASSERT_NE(pond, nullptr);
    car->ResetCar(pond->transform().position() + Vector3{0, 0.8f, 0}, engine::Quaternion{1, 0, 0, 0});
    tw.Step(3);
    // The car must be back at the recorded position and also more than 30 from the pond; the
    // second check rules out a reset point that lies at the water itself.
    EXPECT_NEAR(engine::math::Distance(car->transform().position(), manager.LastPosition), 0, 0.5f);
    EXPECT_GT(engine::math::Distance(car->transform().position(), pond->transform().position()), 30);
}

}  // namespace
}  // namespace content_test
