// Objectives of a level configuration and the complete and fail results.

#include <gtest/gtest.h>

#include "GameplayRig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/Checkpoint.h"
#include "game/gameplay/CheckpointController.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/LevelProperties_KT.h"
#include "game/gameplay/ModeLevelUnlock.h"
#include "game/gameplay/ObjectiveTrigger.h"
#include "game/gameplay/TimeController.h"
#include "game/gameplay/UiManagerObject_CV.h"

namespace gameplay_test {
namespace {

using Names = std::vector<std::string>;

TEST(Objectives, EachReportShowsTheNextMarkerAndTheLastCompletesTheLevel) {
    // The rig's default of three objectives is used, which is why the third report below completes
    // the level.
    GameplayRig rig({.level = 3});
    rig.tw.Step();
    EXPECT_EQ(rig.Shown(), Names{"Marker0"});
    // Progression returns the events sent since it was last called. The later check therefore
    // finds the completion event alone, without this start event.
    EXPECT_EQ(rig.Progression(), Names{"start challange 3"});

    rig.manager->TaskCompleted();
    EXPECT_EQ(rig.Shown(), Names{"Marker1"});
    rig.manager->TaskCompleted();
    EXPECT_EQ(rig.Shown(), Names{"Marker2"});
    EXPECT_FALSE(rig.panel("Complete").activeSelf());

    rig.manager->TaskCompleted();
    EXPECT_EQ(rig.level->currentobjective, 3);
    EXPECT_TRUE(rig.panel("Complete").activeSelf());
    EXPECT_TRUE(rig.level->rotatingCamera());
    EXPECT_FALSE(rig.manager->navigationCanvas->activeSelf());
    EXPECT_EQ(rig.Progression(), Names{"complete challange 3"});

    // The car is braked to a stop from then on.
    const float drag = rig.car->drag();
    // The braking builds up over steps: after ten of them the drag is 1.0 higher, or 0.1 a step on
    // average.
    rig.tw.Step(10);
    EXPECT_NEAR(rig.car->drag(), drag + 1.0f, 1e-4f);
}

TEST(Objectives, FreeModeDeliveriesPayAndMoveTheMarkerWithoutEverCompleting) {
    // Six deliveries are made with five objectives and four drops, so running past either number
    // must not complete the level.
    GameplayRig rig({.gameMode = "Free", .objectives = 5, .drops = 4, .cars = 2});
    rig.tw.Step();
    PrefsManager::SetCoinsValue(100);
    for (int delivery = 1; delivery <= 6; ++delivery) {
        rig.manager->TaskCompleted();
        const Names shown = rig.Shown();
        ASSERT_EQ(shown.size(), 1u);
        // rfind with position 0 tests whether the name starts with "Drop". Which drop is shown is
        // left open; there just has to be exactly one.
        EXPECT_EQ(shown[0].rfind("Drop", 0), 0u) << shown[0];
        EXPECT_EQ(rig.level->currentobjective, 0);
        // Each delivery pays 500 on top of the 100 set above, so the third one leaves 1600.
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 100 + 500 * delivery);
    }
    EXPECT_FALSE(rig.panel("Complete").activeSelf());
    // Free play runs no countdown and sends no progression events.
    rig.tw.StepSeconds(2);
    EXPECT_FALSE(rig.timer->StartTimer);
    EXPECT_EQ(rig.Progression(), Names{"start Free 1"});
}

TEST(Objectives, FreeModeCompletionUnlocksNothing) {
    GameplayRig rig({.gameMode = "Free", .objectives = 1, .cars = 2});
    // Level 1 with a counter of 1 would unlock the next level in a challenge mode, so an unchanged
    // counter shows that free mode is the reason.
    PrefsManager::SetLevelLocking(1);
    rig.tw.Step();
    // The result is thrown away to drop the start event, so that the last check sees only what
    // completion sends.
    rig.Progression();
    rig.manager->TaskCompleted();
    EXPECT_TRUE(rig.panel("Complete").activeSelf());
    EXPECT_EQ(PrefsManager::GetLevelLocking(), 1);
    EXPECT_TRUE(rig.Progression().empty());
}

// All four counters start from the same value, so in the expected results the one that was raised
// stands out.
struct UnlockCase {
    int levelMode;
    int level;
    int counterBefore;
    int normalAfter, snowAfter, desertAfter, driftAfter;
};

class CompletionUnlocks : public testing::TestWithParam<UnlockCase> {};

TEST_P(CompletionUnlocks, RaiseOnlyTheModesCounterWhenTheLevelIsAtLeastIt) {
    const UnlockCase c = GetParam();
    // The five limits give the mode five levels, which covers the highest level among the cases,
    // 4.
    GameplayRig rig({.levelMode = c.levelMode, .level = c.level, .objectives = 1, .limits = {60, 60, 60, 60, 60}});
    PrefsManager::SetLevelLocking(c.counterBefore);
    PrefsManager::SetSnowLevelLocking(c.counterBefore);
    PrefsManager::SetDesertLevelLocking(c.counterBefore);
    PrefsManager::SetDRIFTLevelLocking(c.counterBefore);
    // Desert and drift sets unlock through their complete panel's own component.
    rig.panel("Complete").AddComponent<ModeLevelUnlock>();
    rig.tw.Step();
    rig.manager->TaskCompleted();
    EXPECT_EQ(PrefsManager::GetLevelLocking(), c.normalAfter);
    EXPECT_EQ(PrefsManager::GetSnowLevelLocking(), c.snowAfter);
    EXPECT_EQ(PrefsManager::GetDesertLevelLocking(), c.desertAfter);
    EXPECT_EQ(PrefsManager::GetDRIFTLevelLocking(), c.driftAfter);
}

// Each mode has a case where the level equals the counter, such as drift level 2 with counter 2
// giving 3. Two more have a level below it, such as drift level 1 with counter 4, where nothing
// changes.
INSTANTIATE_TEST_SUITE_P(Modes, CompletionUnlocks,
                         testing::Values(UnlockCase{0, 4, 4, 5, 4, 4, 4}, UnlockCase{0, 2, 5, 5, 5, 5, 5},
                                         UnlockCase{1, 3, 3, 3, 4, 3, 3}, UnlockCase{2, 1, 1, 1, 1, 2, 1},
                                         UnlockCase{3, 2, 2, 2, 2, 2, 3}, UnlockCase{3, 1, 4, 4, 4, 4, 4}));

TEST(Results, AFailedLevelNeverCompletesAndAFailAfterCompletionIsIgnored) {
    GameplayRig failed({.objectives = 1});
    failed.tw.Step();
    failed.Progression();
    // The fail is reported twice on purpose; the last check expects a single fail event. The
    // completion that follows must be ignored too, although it would have met the only objective.
    failed.hud->ShowFail();
    failed.hud->ShowFail();
    failed.manager->TaskCompleted();
    EXPECT_TRUE(failed.panel("Fail").activeSelf());
    EXPECT_FALSE(failed.panel("Complete").activeSelf());
    // A kinematic body is no longer moved by forces, so the failed car stays where it is.
    EXPECT_TRUE(failed.car->isKinematic());
    EXPECT_EQ(failed.Progression(), Names{"fail challange 1"});
}

TEST(Results, CompletingStopsTheTimerSoTimeUpCannotFailTheLevelToo) {
    GameplayRig rig({.objectives = 1, .limits = {5}});
    rig.tw.Step();
    rig.manager->TaskCompleted();
    // Eight seconds run well past the limit of 5, so a timer still counting would have failed the
    // level by now.
    rig.tw.StepSeconds(8);
    EXPECT_TRUE(rig.panel("Complete").activeSelf());
    EXPECT_FALSE(rig.panel("Fail").activeSelf());
    EXPECT_FALSE(rig.tw.LogContains("Called Failed"));
}

// A level to complete and the scene that must be active after the next button.
struct NextCase {
    int level;
    const char* scene;
};

class NextLevel : public testing::TestWithParam<NextCase> {};

TEST_P(NextLevel, RaisesTheLevelAndLoadsTheSceneOrTheMenuAfterTheLast) {
    // TotalLevels 6: a mode of five levels.
    GameplayRig rig({.level = GetParam().level, .objectives = 1, .limits = {60, 60, 60, 60, 60}});
    // Both possible targets are registered with empty builders, so either load can succeed and the
    // active scene's name alone gives the result.
    rig.tw->RegisterScene("GamePlay_KT", [](engine::World&) {});
    rig.tw->RegisterScene("MenuScene_KT", [](engine::World&) {});
    rig.tw.Step();
    rig.manager->TaskCompleted();
    rig.hud->Next();
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), GetParam().level + 1);
    // These three checks come before any step, because they describe the old scene while the load
    // is still pending.
    EXPECT_TRUE(rig.panel("Loading").activeSelf());
    EXPECT_FALSE(rig.panel("Complete").activeSelf());
    EXPECT_FALSE(rig.cars[0]->activeSelf());
    rig.tw.Step(2);
    EXPECT_EQ(rig.tw->activeScene().name, GetParam().scene);
}

// With five levels, 1 and 4 lead to 2 and 5 in the game scene. Level 5 leads to 6, which is past
// the last one, so the menu loads.
INSTANTIATE_TEST_SUITE_P(Levels, NextLevel,
                         testing::Values(NextCase{1, "GamePlay_KT"}, NextCase{4, "GamePlay_KT"},
                                         NextCase{5, "MenuScene_KT"}));

// --- Markers and checkpoint chains ----------------------------------------------------

TEST(ObjectiveMarkers, OnlyThePlayersCarReportsAndOncePerShowing) {
    GameplayRig rig({.objectives = 2});
    auto* trigger = rig.markers[0]->AddComponent<ObjectiveTrigger>();
    trigger->objectiveText = "Drive to the bank";
    trigger->objectiveLine = rig.objectiveText;
    // The text fields were filled in after the component was added, so the marker is hidden and
    // shown again to make the trigger write its text.
    rig.markers[0]->SetActive(false);
    rig.markers[0]->SetActive(true);
    EXPECT_EQ(rig.objectiveText->text(), "Drive to the bank");

    auto& stranger = rig.tw->CreateGameObject("TrafficCar");
    auto* strangerCollider = stranger.AddComponent<engine::BoxCollider>();
    trigger->OnTriggerEnter(*strangerCollider);
    EXPECT_EQ(rig.level->currentobjective, 0);

    auto* playerCollider = rig.cars[0]->AddComponent<engine::BoxCollider>();
    trigger->OnTriggerEnter(*playerCollider);
    // With two objectives, a second report would raise the count to 2 and complete the level, so
    // the repeated entry has to be ignored.
    trigger->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(rig.level->currentobjective, 1);
    EXPECT_EQ(rig.Shown(), Names{"Marker1"});
}

TEST(CheckpointChain, ShowsOneGateAtATimeAndReportsTheObjectiveAtTheEnd) {
    GameplayRig rig({.objectives = 2});
    CheckpointController* chain = nullptr;
    std::vector<Checkpoint*> gates;
    // Gates, list and chain are linked inside one Construct, so the controller does not start with
    // a half-filled list.
    rig.tw->Construct([&] {
        chain = rig.markers[0]->AddComponent<CheckpointController>();
        for (int i = 0; i < 3; ++i) {
            auto& gate = rig.tw->CreateGameObject("Gate" + std::to_string(i), &rig.markers[0]->transform());
            gates.push_back(gate.AddComponent<Checkpoint>());
            chain->CheckpointsList.push_back(gates.back());
        }
        // Giving the trigger a chain ties the marker's report to the end of the chain, so the
        // objective counts after the last gate and not on entering the marker.
        rig.markers[0]->AddComponent<ObjectiveTrigger>()->chain = chain;
    });
    rig.tw.Step();
    // Collects the names of the active gates, so one comparison checks both which gate is shown
    // and that it is the only one.
    auto shownGates = [&] {
        Names shown;
        for (auto* gate : gates)
            if (gate->gameObject().activeSelf()) shown.push_back(gate->gameObject().name());
        return shown;
    };
    EXPECT_EQ(shownGates(), Names{"Gate0"});

    auto* player = rig.cars[0]->AddComponent<engine::BoxCollider>();
    gates[1]->OnTriggerEnter(*player);  // not the current gate: no handler
    EXPECT_EQ(shownGates(), Names{"Gate0"});
    gates[0]->OnTriggerEnter(*player);
    EXPECT_EQ(shownGates(), Names{"Gate1"});
    // The same call had no effect earlier; it counts now because gate 0 has been passed and gate 1
    // is the current one.
    gates[1]->OnTriggerEnter(*player);
    EXPECT_EQ(rig.level->currentobjective, 0);
    gates[2]->OnTriggerEnter(*player);
    EXPECT_TRUE(shownGates().empty());
    // The id is an index that moves on with each gate, so after gates 0 to 2 it stands at 3, one
    // past the end.
    EXPECT_EQ(chain->checkpointId(), 3);
    EXPECT_EQ(rig.level->currentobjective, 1);
}

TEST(CheckpointChain, AnEmptyChainDoesNothing) {
    testing_support::TestWorld tw;
    auto& chain = tw->Create<CheckpointController>("Chain");
    tw.Step(2);
    // With no gates there is no valid index, so current() has to return null and not read from the
    // empty list.
    EXPECT_EQ(chain.current(), nullptr);
}

}  // namespace
}  // namespace gameplay_test
