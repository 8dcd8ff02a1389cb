/*
 * Drives the level selection screen inside a TestWorld and compares what it shows with the
 * progress stored through PrefsManager. Where a test sets level counters, it does so before the
 * buttons are built, because the lock components read them on their first frame. Level buttons
 * come in two layouts, a manager row and a checker row, which can disagree about the same level
 * mode. The later tests start the gameplay scene, with and without that scene in the build, and
 * follow the interstitial advert through simulated time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GarageHarness.h"
#include "engine/ui/Button.h"
#include "game/boot/PrefsManager.h"
#include "game/frontend/LevelLockingChecker.h"
#include "game/frontend/LevelSelection_KT.h"
#include "game/frontend/LockingManager_KT.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "platform/sceneloader/SceneLoader.h"
#include "support/TestWorld.h"
#include "support/ads/RecordingAds.h"

namespace frontend_test {
namespace {

using testing_support::RecordingAds;
using testing_support::TestWorld;

constexpr const char* kMissingGamePlay =
    "SceneLoader: no scene named 'GamePlay_KT' in the build; the current scene keeps running";

bool Usable(const LevelButton& b) {
    return b.button->AcceptsInput();
}

// The garage handed over to level selection, on the panel of `mode`.
void OpenLevelPanel(TestWorld& tw, GarageHarness& h, int mode) {
    tw.Step(1);
    // The garage calls come first because they bring up level selection; ModeSelected then picks
    // the panel inside it. Other tests skip the garage and activate levelCanvas by hand.
    h.garage->RedirectToDogSelection();
    h.garage->Ps_PlayEvent();
    h.levels->ModeSelected(mode);
    tw.Step(1);  // the checkers evaluate on their first frame
}

// No progress is written, so this rests on the stored defaults, which must leave level 1 as the
// current level of mode 0. The field mark differs by layout: in a manager row it is the lock icon,
// shown on closed levels, while in a checker row it marks the current level.
TEST(LevelSelectionFreshTest, LevelOneIsCurrentAndTheRestLockedInBothLayouts) {
    TestWorld tw;
    GarageHarness h(tw.world());
    OpenLevelPanel(tw, h, 0);
    ASSERT_TRUE(h.levelPanels[0]->activeSelf());

    const auto& manager = h.managerRows[0];
    EXPECT_TRUE(Usable(manager[0]));
    EXPECT_FALSE(manager[0].mark->activeSelf()) << "lock icon of level 1";
    for (size_t i = 1; i < manager.size(); ++i) {
        EXPECT_FALSE(Usable(manager[i])) << "level " << i + 1;
        EXPECT_TRUE(manager[i].mark->activeSelf()) << "level " << i + 1;
    }
    const auto& checker = h.checkerRows[0];
    EXPECT_TRUE(Usable(checker[0]));
    EXPECT_TRUE(checker[0].mark->activeSelf()) << "current mark of level 1";
    EXPECT_FALSE(checker[0].overlay->activeSelf());
    EXPECT_FALSE(checker[0].done->activeSelf());
    for (size_t i = 1; i < checker.size(); ++i) {
        EXPECT_FALSE(Usable(checker[i])) << "level " << i + 1;
        EXPECT_TRUE(checker[i].overlay->activeSelf()) << "level " << i + 1;
    }

    for (const ModeButton* mode : {&h.stunt, &h.drift, &h.chase, &h.desert, &h.snow})
        EXPECT_FALSE(mode->IsOpen()) << mode->lock->transform().parent()->gameObject().name();
}

struct UnlockCase {
    const char* name;
    int unlockedLevel;  // "UNLOCKED_LEVEL"
    int chaseFlag;      // "ChaseModeLocked"
    bool stuntAndDrift, desert, snow, chase;
};

class ModeUnlockTest : public ::testing::TestWithParam<UnlockCase> {};

// Progress in the first set opens the stunt and drift buttons for good (the
// flags are written) and the desert and snow sets; chase only by its flag.
TEST_P(ModeUnlockTest, OpensTheModeButtonsByProgressAndFlags) {
    const UnlockCase& c = GetParam();
    TestWorld tw;
    PrefsManager::SetLevelLocking(c.unlockedLevel);
    PrefsManager::SetChaseModeLocked(c.chaseFlag);
    GarageHarness h(tw.world());
    h.levelCanvas->SetActive(true);
    h.levels->UnlockModes();

    EXPECT_TRUE(h.modes->activeSelf());
    EXPECT_EQ(h.stunt.IsOpen(), c.stuntAndDrift);
    EXPECT_EQ(h.drift.IsOpen(), c.stuntAndDrift);
    EXPECT_EQ(h.chase.IsOpen(), c.chase);
    EXPECT_EQ(!h.desert.lock->activeSelf(), c.desert);
    EXPECT_EQ(!h.snow.lock->activeSelf(), c.snow);
    // In these keys 1 means unlocked, in spite of the name. The test itself writes neither flag,
    // so a 1 here was stored by the screen.
    EXPECT_EQ(PrefsManager::GetFreeModeLocked(), c.stuntAndDrift ? 1 : 0);
    EXPECT_EQ(PrefsManager::GetDinoModeLocked(), c.stuntAndDrift ? 1 : 0);
}

// Rows sit on both sides of a threshold: 4 keeps stunt and drift shut and 5 opens them, 10 keeps
// desert shut and 11 opens it. TwentyOne opens snow but not chase, since its flag is 0, and
// ChaseByFlag opens chase with only level 1 reached.
INSTANTIATE_TEST_SUITE_P(Unlocks, ModeUnlockTest,
                         ::testing::Values(UnlockCase{"Fresh", 1, 0, false, false, false, false},
                                           UnlockCase{"Four", 4, 0, false, false, false, false},
                                           UnlockCase{"Five", 5, 0, true, false, false, false},
                                           UnlockCase{"Ten", 10, 0, true, false, false, false},
                                           UnlockCase{"Eleven", 11, 0, true, true, false, false},
                                           UnlockCase{"TwentyOne", 21, 0, true, true, true, false},
                                           UnlockCase{"ChaseByFlag", 1, 1, false, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// INSTANTIATE_TEST_SUITE_P puts its prefix before the suite name, as in Unlocks/ModeUnlockTest, so
// this plain TEST forms a separate suite and takes no parameter. The flag is written while the
// screen is already up, so the button has to change through unlockMode(), without the panel being
// reopened.
TEST(ModeUnlockTest, ARewardedUnlockOpensTheButtonAtOnce) {
    TestWorld tw;
    GarageHarness h(tw.world());
    h.levelCanvas->SetActive(true);
    ASSERT_FALSE(h.chase.IsOpen());
    PrefsManager::SetChaseModeLocked(1);
    h.levels->unlockMode();
    EXPECT_TRUE(h.chase.IsOpen());
}

struct CounterCase {
    const char* name;
    int selectMode;
    int managerValue;  // LockingManager_KT's LockingValue
    int checkerValue;  // LevelLockingChecker's
};

class LevelCounterTest : public ::testing::TestWithParam<CounterCase> {};

// Each level mode's counter, with a distinct value per key. For mode 2 the
// two layouts read different counters (desert and stunt); an unknown mode
// keeps the previous value, 0 on first use.
TEST_P(LevelCounterTest, EachLayoutReadsItsCounterForTheMode) {
    const CounterCase& c = GetParam();
    TestWorld tw;
    PrefsManager::SetLevelLocking(11);
    PrefsManager::SetSnowLevelLocking(12);
    PrefsManager::SetDesertLevelLocking(13);
    PrefsManager::SetStuntLevelLocking(14);
    PrefsManager::SetDRIFTLevelLocking(15);
    PrefsManager::SetLevelMode(c.selectMode);
    LevelButton manager, checker;
    tw->Construct([&] {
        manager = BuildLevelButton(tw.world(), nullptr, Layout::LockingManager, 1);
        checker = BuildLevelButton(tw.world(), nullptr, Layout::LockingChecker, 1);
    });
    tw.Step(1);
    EXPECT_EQ(manager.object->GetComponent<LockingManager_KT>()->LockingValue, c.managerValue);
    EXPECT_EQ(checker.object->GetComponent<LevelLockingChecker>()->LockingValue, c.checkerValue);
    EXPECT_EQ(Usable(manager), c.managerValue >= 1);
    EXPECT_EQ(Usable(checker), c.checkerValue >= 1);
}

// For drift, LockingManager_KT has no counter to read and stays at 0, so even level 1 is shut in
// its layout, while LevelLockingChecker reads 15 and opens it. Mode 7 is unknown to both, so both
// hold 0.
INSTANTIATE_TEST_SUITE_P(Modes, LevelCounterTest,
                         ::testing::Values(CounterCase{"Normal", 0, 11, 11}, CounterCase{"Snow", 1, 12, 12},
                                           CounterCase{"DesertOrStunt", 2, 13, 14}, CounterCase{"Drift", 3, 0, 15},
                                           CounterCase{"Unknown", 7, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A level is compared with the counter 3: a lower id is passed, an equal one current, a higher one
// later. The manager layout knows only open and locked; the checker layout shows exactly one of
// done, mark and overlay in each state.
struct StateCase {
    const char* name;
    int id;  // the counter is 3
    bool managerOpen;
    bool checkerUsable, done, mark, overlay;
};

class LevelButtonStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(LevelButtonStateTest, PassedCurrentAndLaterLevelsAgainstCounterThree) {
    const StateCase& c = GetParam();
    TestWorld tw;
    PrefsManager::SetLevelMode(0);
    PrefsManager::SetLevelLocking(3);
    LevelButton manager, checker;
    tw->Construct([&] {
        manager = BuildLevelButton(tw.world(), nullptr, Layout::LockingManager, c.id);
        checker = BuildLevelButton(tw.world(), nullptr, Layout::LockingChecker, c.id);
    });
    tw.Step(1);
    EXPECT_EQ(Usable(manager), c.managerOpen);
    EXPECT_EQ(manager.mark->activeSelf(), !c.managerOpen) << "lock icon";
    EXPECT_EQ(Usable(checker), c.checkerUsable);
    EXPECT_EQ(checker.button->enabled(), c.checkerUsable);
    EXPECT_EQ(checker.done->activeSelf(), c.done);
    EXPECT_EQ(checker.mark->activeSelf(), c.mark);
    EXPECT_EQ(checker.overlay->activeSelf(), c.overlay);
}

INSTANTIATE_TEST_SUITE_P(States, LevelButtonStateTest,
                         ::testing::Values(StateCase{"Passed", 2, true, true, true, false, false},
                                           StateCase{"Current", 3, true, true, false, true, false},
                                           StateCase{"Later", 4, false, false, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The choose function makes the call under test. A row with ignored set expects that call to
// change nothing, so its panel and selectMode describe what the setup left behind.
struct PanelCase {
    const char* name;
    std::function<void(LevelSelection_KT&)> choose;
    int panel;             // shown level panel
    int selectMode;        // stored afterwards
    bool ignored = false;  // the mode panel stays up
};

class LevelPanelTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(LevelPanelTest, ChoosingAModeShowsOnlyItsLevelPanel) {
    const PanelCase& c = GetParam();
    TestWorld tw;
    PrefsManager::SetGameMode("Free");
    GarageHarness h(tw.world());
    h.levelCanvas->SetActive(true);
    h.levels->ModeSelected(2);  // a panel of another mode was open before
    // No mode has the number -1, so this call must leave panel 2 and the stored mode 2 alone; the
    // ChallengeIgnoresDrift row depends on that.
    h.levels->ChallangeMode(-1);
    // An accepted choice hides the mode panel, so it is raised again here to make its final state
    // tell whether the choice was taken or ignored.
    h.modes->SetActive(true);
    c.choose(*h.levels);
    for (int i = 0; i < GarageHarness::kLevelModes; ++i)
        EXPECT_EQ(h.levelPanels[static_cast<size_t>(i)]->activeSelf(), i == c.panel) << "panel " << i;
    EXPECT_EQ(PrefsManager::GetLevelMode(), c.selectMode);
    EXPECT_EQ(h.modes->activeSelf(), c.ignored);
    EXPECT_EQ(PrefsManager::GetGameMode(), "challange");
}

INSTANTIATE_TEST_SUITE_P(
    Panels, LevelPanelTest,
    ::testing::Values(PanelCase{"Normal", [](LevelSelection_KT& l) { l.ChallangeMode(0); }, 0, 0},
                      PanelCase{"Snow", [](LevelSelection_KT& l) { l.ChallangeMode(1); }, 1, 1},
                      PanelCase{"Third", [](LevelSelection_KT& l) { l.ChallangeMode(2); }, 2, 2},
                      PanelCase{"ChallengeIgnoresDrift", [](LevelSelection_KT& l) { l.ChallangeMode(3); }, 2, 2, true},
                      PanelCase{"DriftDirectly", [](LevelSelection_KT& l) { l.ModeSelected(3); }, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelPanelTest, AModeWithoutAPanelIsNamed) {
    TestWorld tw;
    GarageHarness h(tw.world());
    h.levelCanvas->SetActive(true);
    h.levels->ModeSelected(5);
    EXPECT_TRUE(tw.LogContains("LevelSelection_KT: no level panel for level mode 5 (4 panels)"));
    for (engine::GameObject* panel : h.levelPanels) EXPECT_FALSE(panel->activeSelf());
}

// Without the gameplay scene in the build the loader refuses and says so, and
// the screen is given back: the overlay goes, the buttons work, no advert comes.
TEST(LevelStartTest, AMissingGamePlaySceneLeavesTheMenuUsable) {
    TestWorld tw;
    auto& ads = tw->Create<RecordingAds>("Ads");
    GarageHarness h(tw.world());
    OpenLevelPanel(tw, h, 0);
    PrefsManager::SetCurrentLevel(0);

    EXPECT_EQ(h.checkerRows[0][0].button->Click(), "");
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 1);
    EXPECT_EQ(tw.LogCount(kMissingGamePlay), 1u);
    EXPECT_TRUE(tw.LogContains("Called it"));
    EXPECT_FALSE(h.garageLoading->activeSelf());
    EXPECT_TRUE(h.levelCanvas->activeSelf());
    EXPECT_NE(h.checkerRows[0][1].button->Click(), "") << "level 2 stays locked";

    h.garage->BackFromLevelScreen();
    EXPECT_FALSE(h.levelCanvas->activeSelf());
    h.garage->BackToMainCanvas();
    EXPECT_TRUE(h.menuCanvas->activeSelf());

    // The walk back closed the canvas, so it is opened again for the second way of starting, which
    // has its own overlay. The log count goes on from the first refusal, hence 2.
    h.levelCanvas->SetActive(true);
    h.levels->FreeMode();
    EXPECT_EQ(tw.LogCount(kMissingGamePlay), 2u);
    EXPECT_FALSE(h.levelsLoading->activeSelf());
    EXPECT_TRUE(h.modes->activeSelf());
    // Ten seconds is more than the seven plus one after which the advert would come, so a timer
    // left running by either refused start would show up in the calls.
    tw.StepSeconds(10);
    EXPECT_TRUE(ads.calls.empty());
}

struct StartCase {
    const char* name;
    // Starts the level or free roaming; returns the loader that was asked.
    std::function<sceneloader::SceneLoader*(GarageHarness&)> start;
    const char* gameMode;
    int currentLevel;
};

// Build starts the load for the current case and has to be called first in each test, after any
// InterInt value is stored, as the advert request is made during it. The pointers are null until
// then.
class DelayedInterstitialTest : public ::testing::TestWithParam<StartCase> {
protected:
    void Build(float loadSeconds) {
        // Registering the scene is what lets the load go ahead; the Level object in it shows later
        // that the swap took place.
        tw->RegisterScene("GamePlay_KT", [](engine::World& w) { w.CreateGameObject("Level"); });
        ads = &tw->Create<RecordingAds>("Ads");
        // Keeps the recorder through the scene change, so its calls can still be read once the
        // menu is gone.
        tw->DontDestroyOnLoad(ads->gameObject());
        h = std::make_unique<GarageHarness>(tw.world());
        OpenLevelPanel(tw, *h, 0);
        h->garageLoader->loadSeconds = loadSeconds;
        h->levelsLoader->loadSeconds = loadSeconds;
        loader = GetParam().start(*h);
    }
    size_t Shown() const {
        return static_cast<size_t>(std::count(ads->calls.begin(), ads->calls.end(), "showInterstitialAD"));
    }

    // Members are destroyed in reverse order, so declaring the world first lets it outlive the
    // harness built on it.
    TestWorld tw;
    RecordingAds* ads = nullptr;
    std::unique_ptr<GarageHarness> h;
    sceneloader::SceneLoader* loader = nullptr;
};

// The checks fall at 6.9, 7.1, 7.9 and 8.2 seconds after the start. The ad break is still hidden
// at 6.9 and up at 7.1; at 7.9 it has lasted under a second, so there is no advert yet; at 8.2 the
// advert has been shown and the break is hidden again.
TEST_P(DelayedInterstitialTest, ComesSevenSecondsThenOneRealSecondAfterTheLoadStarts) {
    const StartCase& c = GetParam();
    PrefsManager::SetInterInt(1);
    Build(60);  // the gameplay scene arrives long after the advert
    ASSERT_TRUE(loader->isLoading());
    EXPECT_EQ(loader->loadingScene(), "GamePlay_KT");
    EXPECT_EQ(PrefsManager::GetGameMode(), c.gameMode);
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), c.currentLevel);
    EXPECT_EQ(ads->calls, std::vector<std::string>{"loadInterstitialAD"});
    engine::GameObject* adBreak = loader == h->garageLoader ? h->garageAdBreak : h->levelsAdBreak;

    tw.StepSeconds(6.9);
    EXPECT_FALSE(adBreak->activeSelf());
    tw.StepSeconds(0.2);
    EXPECT_TRUE(adBreak->activeSelf());
    EXPECT_EQ(Shown(), 0u);
    tw.StepSeconds(0.8);
    EXPECT_EQ(Shown(), 0u) << "the break lasts a full second";
    tw.StepSeconds(0.3);
    EXPECT_EQ(Shown(), 1u);
    EXPECT_FALSE(adBreak->activeSelf());
    EXPECT_EQ(PrefsManager::GetInterInt(), 1);
    tw.StepSeconds(10);
    EXPECT_EQ(Shown(), 1u);
}

TEST_P(DelayedInterstitialTest, IsNotAskedForAgainAfterTheStartUpRequest) {
    // With 5 stored the start-up request still stands, so the start makes no second one. No time
    // is stepped here, so the later show is not covered.
    PrefsManager::SetInterInt(5);
    Build(60);
    EXPECT_TRUE(ads->calls.empty());
}

// The load takes 1.5 seconds and 2 are stepped, so the menu is replaced well before the seventh
// second. The further ten reach 12, past the time of the advert. After the swap the harness
// pointers refer to objects of the replaced scene, so only the world and the recorder are read.
TEST_P(DelayedInterstitialTest, DoesNotRunOnceTheGamePlaySceneHasReplacedTheMenu) {
    Build(1.5f);
    tw.StepSeconds(2);
    ASSERT_EQ(tw->FindObjectOfType<PlayerSelection_KT>(), nullptr) << "the menu is gone";
    ASSERT_NE(tw->Find("Level"), nullptr);
    tw.StepSeconds(10);
    EXPECT_EQ(Shown(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Starts, DelayedInterstitialTest,
                         ::testing::Values(StartCase{"LevelButton",
                                                     [](GarageHarness& h) {
                                                         // EXPECT_EQ is used because a fatal ASSERT macro
                                                         // returns void and cannot stand in a lambda that
                                                         // returns the loader.
                                                         EXPECT_EQ(h.managerRows[0][0].button->Click(), "");
                                                         return h.garageLoader;
                                                     },
                                                     "challange", 1},
                                           StartCase{"FreeRoaming",
                                                     [](GarageHarness& h) {
                                                         h.levels->FreeMode();
                                                         return h.levelsLoader;
                                                     },
                                                     "Free", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frontend_test
