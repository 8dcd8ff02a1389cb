/*
 * Checks where the main menu leads: into the garage, straight to level selection, or nowhere when
 * no garage is in the scene. The menu and garage harnesses share one TestWorld, so a choice on the
 * menu is judged by what the garage shows and by the game mode, level mode and car stored in
 * PrefsManager. The last tests cover ModeLock on buttons built by hand, where a stored flag and
 * the reached level decide together whether the button is enabled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GarageHarness.h"
#include "MenuHarness.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/boot/PrefsManager.h"
#include "game/frontend/ModeLock.h"
#include "support/TestWorld.h"

namespace frontend_test {
namespace {

using testing_support::TestWorld;

struct ModeCase {
    const char* name;
    int modselect;
    bool throughGarage;  // else straight to level selection
};

class MainMenuModeTest : public ::testing::TestWithParam<ModeCase> {};

// A level set is a challenge of that mode; the snow set goes straight to level
// selection with the car already chosen, the others through the garage.
TEST_P(MainMenuModeTest, ChallengeWritesTheModeAndHandsOverToTheGarage) {
    const ModeCase& c = GetParam();
    TestWorld tw;
    // The 2 tells the two routes apart: the garage starts again with car 0 and stores it, while
    // the snow set skips the garage and keeps 2.
    PrefsManager::SetSelectedPlayerValue(2);  // browsed to before
    MenuHarness h(tw.world());
    // Has to share the menu's world, as the menu looks for PlayerSelection_KT in its scene and
    // otherwise only logs that it is missing.
    GarageHarness garage(tw.world());
    tw.Step(1);
    h.Modes->SetActive(true);
    h.menu->ChallangeMode(c.modselect);
    EXPECT_FALSE(h.Modes->activeSelf());
    EXPECT_EQ(PrefsManager::GetGameMode(), "challange");
    EXPECT_EQ(PrefsManager::GetLevelMode(), c.modselect);
    EXPECT_TRUE(h.effects->isPlaying());

    EXPECT_FALSE(garage.menuCanvas->activeSelf());
    EXPECT_EQ(garage.fakeLoading->activeSelf(), c.throughGarage);
    EXPECT_EQ(garage.arrows->activeSelf(), c.throughGarage);
    EXPECT_EQ(garage.levelCanvas->activeSelf(), !c.throughGarage);
    EXPECT_EQ(garage.ActiveCars(),
              c.throughGarage ? std::vector<engine::GameObject*>{garage.cars[0]} : std::vector<engine::GameObject*>{});
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), c.throughGarage ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, MainMenuModeTest,
                         ::testing::Values(ModeCase{"Normal", 0, true}, ModeCase{"Snow", 1, false},
                                           ModeCase{"DesertOrStunt", 2, true}, ModeCase{"Drift", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainMenuFreeModeTest, FreeRoamingKeepsTheLevelModeAndOpensTheGarage) {
    TestWorld tw;
    PrefsManager::SetGameMode("challange");
    PrefsManager::SetLevelMode(3);
    MenuHarness h(tw.world());
    GarageHarness garage(tw.world());
    tw.Step(1);
    // The argument is not stored as a level mode: after 42 the level mode is still 3.
    h.menu->FreeMode(42);
    EXPECT_EQ(PrefsManager::GetGameMode(), "Free");
    EXPECT_EQ(PrefsManager::GetLevelMode(), 3);
    EXPECT_TRUE(garage.fakeLoading->activeSelf());
    EXPECT_EQ(garage.ActiveCars(), std::vector<engine::GameObject*>{garage.cars[0]});
}

struct NoGarageCase {
    const char* name;
    std::function<void(MainMenu_KT&)> choose;
    const char* line;
};

class MainMenuWithoutGarageTest : public ::testing::TestWithParam<NoGarageCase> {};

TEST_P(MainMenuWithoutGarageTest, SaysWhatIsMissingAndStaysOnTheMenu) {
    const NoGarageCase& c = GetParam();
    TestWorld tw;
    MenuHarness h(tw.world());
    tw.Step(1);
    // Drops what the first frame logged, because the comparison below is with the whole log: the
    // choice must add exactly this one line.
    tw.TakeLog();
    c.choose(*h.menu);
    EXPECT_EQ(tw.LogTexts(), std::vector<std::string>{c.line});
}

// The garage routes and the snow route name different screens, since snow would have skipped the
// garage.
INSTANTIATE_TEST_SUITE_P(Missing, MainMenuWithoutGarageTest,
                         ::testing::Values(NoGarageCase{"FreeMode", [](MainMenu_KT& m) { m.FreeMode(0); },
                                                        "No PlayerSelection_KT in the scene: the garage does not open"},
                                           NoGarageCase{"Normal", [](MainMenu_KT& m) { m.ModeSelected(0); },
                                                        "No PlayerSelection_KT in the scene: the garage does not open"},
                                           NoGarageCase{
                                               "Snow", [](MainMenu_KT& m) { m.ModeSelected(1); },
                                               "No PlayerSelection_KT in the scene: level selection does not open"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ComeBackCase {
    const char* name;
    int flag;
    bool opens;
};

class MainMenuComeBackTest : public ::testing::TestWithParam<ComeBackCase> {};

// Only the value 1 opens mode selection, and opening it resets the flag to 0, so the request is
// used up. The other values, 0 and 2, open nothing and stay as stored.
TEST_P(MainMenuComeBackTest, ModeSelectionOpensOnceWhenAskedFor) {
    const ComeBackCase& c = GetParam();
    TestWorld tw;
    PrefsManager::SetComeForModeSelection(c.flag);
    MenuHarness first(tw.world());
    tw.Step(1);
    EXPECT_EQ(first.ModeSelection->activeSelf(), c.opens);
    EXPECT_EQ(PrefsManager::GetComeForModeSelection(), c.opens ? 0 : c.flag);

    // Built in the same world and reading the flag the first menu left, so after a start with 1 it
    // finds 0 and stays closed.
    MenuHarness second(tw.world());  // the menu scene again
    tw.Step(1);
    EXPECT_FALSE(second.ModeSelection->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Flag, MainMenuComeBackTest,
                         ::testing::Values(ComeBackCase{"Set", 1, true}, ComeBackCase{"Clear", 0, false},
                                           ComeBackCase{"OtherValue", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LockCase {
    const char* name;
    const char* flagKey;
    int requiredLevel;
    int flag;           // stored under flagKey
    int unlockedLevel;  // stored "UNLOCKED_LEVEL"
    bool unlocked;
};

class ModeLockTest : public ::testing::TestWithParam<LockCase> {};

// A mode button opens (lock icon hidden, Button enabled) exactly when its flag
// is 1 and the first set has progressed far enough.
TEST_P(ModeLockTest, ButtonOpensByFlagAndProgress) {
    const LockCase& c = GetParam();
    TestWorld tw;
    // A row without a key stores no flag, and its button then depends on progress alone.
    if (*c.flagKey) engine::Prefs::SetInt(c.flagKey, c.flag);
    PrefsManager::SetLevelLocking(c.unlockedLevel);
    engine::GameObject* lockIcon = nullptr;
    engine::Button* button = nullptr;
    // The key and level are set inside the Construct block, and the expectations follow with no
    // frame stepped, so the lock must have evaluated by the time the block returns. ModeLock is
    // given no pointer to the icon; it has to find the Lock object under its own button, beside a
    // Label.
    tw->Construct([&] {
        engine::GameObject& go = tw->CreateGameObject("Mode");
        lockIcon = &tw->CreateGameObject("Lock", &go.transform());
        tw->CreateGameObject("Label", &go.transform());
        button = go.AddComponent<engine::Button>();
        auto* lock = go.AddComponent<ModeLock>();
        lock->flagKey = c.flagKey;
        lock->requiredLevel = c.requiredLevel;
    });
    EXPECT_EQ(lockIcon->activeSelf(), !c.unlocked);
    EXPECT_EQ(button->enabled(), c.unlocked);
}

// Drift with flag 2 stays locked even at level 30, because the flag must equal 1. The desert and
// snow rows pin the level limit from both sides: 10 is shut and 11 open for desert, 20 shut and 21
// open for snow.
INSTANTIATE_TEST_SUITE_P(Locks, ModeLockTest,
                         ::testing::Values(LockCase{"NormalAlwaysOpen", "", 1, 0, 1, true},
                                           LockCase{"StuntLockedFresh", "FreeModeLocked", 1, 0, 1, false},
                                           LockCase{"StuntUnlocked", "FreeModeLocked", 1, 1, 1, true},
                                           LockCase{"DriftFlagTwoIsNotOne", "DinoModeLocked", 1, 2, 30, false},
                                           LockCase{"ChaseUnlocked", "ChaseModeLocked", 1, 1, 1, true},
                                           LockCase{"DesertBelowEleven", "", 11, 0, 10, false},
                                           LockCase{"DesertAtEleven", "", 11, 0, 11, true},
                                           LockCase{"SnowBelowTwentyOne", "", 21, 0, 20, false},
                                           LockCase{"SnowAtTwentyOne", "", 21, 0, 21, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModeLockRefreshTest, ARewardUnlockShowsWhenThePanelOpensAgain) {
    TestWorld tw;
    engine::GameObject* panel = nullptr;
    engine::GameObject* lockIcon = nullptr;
    tw->Construct([&] {
        panel = &tw->CreateGameObject("Modes");
        engine::GameObject& go = tw->CreateGameObject("Chase", &panel->transform());
        lockIcon = &tw->CreateGameObject("Lock", &go.transform());
        go.AddComponent<engine::Button>();
        go.AddComponent<ModeLock>()->flagKey = "ChaseModeLocked";
    });
    ASSERT_TRUE(lockIcon->activeSelf());
    // The flag is written while the panel is inactive, so the lock has to read it again when the
    // panel comes back. Without that the icon would keep the state from its first evaluation.
    panel->SetActive(false);
    engine::Prefs::SetInt("ChaseModeLocked", 1);  // a rewarded advert unlocked it
    panel->SetActive(true);
    EXPECT_FALSE(lockIcon->activeSelf());
}

}  // namespace
}  // namespace frontend_test
