// The menu screens as receivers of the reward kinds: a completed rewarded
// advert of each kind aimed at the garage or the level-selection screen does
// what the player sees there, and nothing else.

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/boot/Data_KT.h"
#include "game/boot/PrefsManager.h"
#include "game/frontend/LevelSelection_KT.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "platform/analytics/AnalyticsServices.h"
#include "support/TestWorld.h"

namespace frontend_test {
namespace {

using testing_support::TestWorld;

// What a reward visibly did to the garage or the level-selection screen.
enum class Seen { Nothing, TestDrive, NoCashClosed, StuntOpen, DriftOpen, ChaseOpen };

struct ReceivedCase {
    // Value placed in Data_KT::AdType before the advert completes; it selects which receiver acts.
    int kind;
    int coins;  // change of the balance
    Seen seen;
};

// Cases state the change and not the final balance: kind 16 ends at 10500, which is compared as
// 500.
constexpr int kStartCoins = 10000;
constexpr int kBrowsedVehicle = 2;  // the garage's cursor, on a locked car

// Puts the garage and the level-selection screen in one world, so a reward that reaches the wrong
// screen, or both, shows up in ExpectSeen.
class MenuScreens {
public:
    MenuScreens() {
        // Both screens are built in one Construct call, so their object fields are set before
        // either of them wakes.
        tw->Construct([&] {
            BuildGarage();
            BuildLevelSelection();
        });
        analytics::AnalyticsServices::Of(tw.world()).playerStats().Initialize();
        tw.Step();
        // Moves the cursor off 0 once the first frame has run. The stored selection stays 0 unless
        // the test drive takes over the browsed car, so the two values can be told apart.
        garage->selectedPlayerValue = kBrowsedVehicle;
        // Drops the lines logged during start-up; the test later judges the log of the reward
        // alone.
        tw.TakeLog();
    }

    // Checks the garage and the level-selection screen show `seen` and nothing else.
    void ExpectSeen(Seen seen) const {
        EXPECT_EQ(levelCanvas->activeSelf(), seen == Seen::TestDrive) << "level selection opened by the test drive";
        EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), seen == Seen::TestDrive ? kBrowsedVehicle : 0);
        EXPECT_EQ(PrefsManager::GetPlayerState(kBrowsedVehicle), 0) << "a test drive buys nothing";
        // This object starts visible and is expected to vanish, unlike the level canvas, which
        // starts hidden and is expected to appear.
        EXPECT_EQ(notCash->activeSelf(), seen != Seen::NoCashClosed);
        EXPECT_EQ(stunt.IsOpen(), seen == Seen::StuntOpen);
        EXPECT_EQ(drift.IsOpen(), seen == Seen::DriftOpen);
        EXPECT_EQ(chase.IsOpen(), seen == Seen::ChaseOpen);
    }

    TestWorld tw;

private:
    struct ModeButton {
        engine::GameObject* lock = nullptr;
        engine::Button* button = nullptr;
        // Open needs both halves: the lock hidden and the button enabled. A reward that changed
        // just one of them would still read as closed.
        bool IsOpen() const { return !lock->activeSelf() && button->enabled(); }
    };

    void BuildGarage() {
        garage = &tw->Create<PlayerSelection_KT>("Selection");
        notCash = &tw->CreateGameObject("NotCash", &garage->transform());
        levelCanvas = &tw->CreateGameObject("LevelSelection", &garage->transform());
        levelCanvas->SetActive(false);
        garage->notCash = notCash;
        garage->levelSelectionCanvas = levelCanvas;
    }

    void BuildLevelSelection() {
        auto& screen = tw->Create<LevelSelection_KT>("Levels");
        auto modeButton = [&](const char* name) {
            engine::GameObject& go = tw->CreateGameObject(name, &screen.transform());
            ModeButton mode{&tw->CreateGameObject("Lock", &go.transform()), go.AddComponent<engine::Button>()};
            // Starts disabled under a visible lock, so IsOpen is false until a reward changes
            // both.
            mode.button->SetEnabled(false);
            return mode;
        };
        stunt = modeButton("Stunt");
        drift = modeButton("Drift");
        chase = modeButton("Chase");
        // The screen receives the mode's own object; the lock is its child and is not handed over
        // separately.
        screen.stuntmode = &stunt.button->gameObject();
        screen.Driftmode = &drift.button->gameObject();
        screen.ChaseMode = &chase.button->gameObject();
    }

    PlayerSelection_KT* garage = nullptr;
    engine::GameObject* notCash = nullptr;
    engine::GameObject* levelCanvas = nullptr;
    ModeButton stunt, drift, chase;
};

class MenuRewardReceivers : public ::testing::TestWithParam<ReceivedCase> {
protected:
    // AdType is static and outlives the world, so it goes back to 0 before another test can see
    // the last kind.
    ~MenuRewardReceivers() override { Data_KT::AdType = 0; }
};

TEST_P(MenuRewardReceivers, ShowTheirRewardOnTheScreen) {
    const ReceivedCase& c = GetParam();
    MenuScreens scene;
    PrefsManager::SetCoinsValue(kStartCoins);

    // The kind has to be in place first, since RewardedAdWatched takes no argument and picks the
    // receiver by it.
    Data_KT::AdType = c.kind;
    Data_KT::RewardedAdWatched();

    EXPECT_EQ(PrefsManager::GetCoinsValue() - kStartCoins, c.coins);
    scene.ExpectSeen(c.seen);
    // A warning or an error fails the case even when the screens look right.
    for (const auto& line : scene.tw.TakeLog()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

// Kind 0 pays 500 like kind 16 but must leave both screens as they were. The kind is also the test
// name, so it has to be unique in the table.
INSTANTIATE_TEST_SUITE_P(Table, MenuRewardReceivers,
                         ::testing::Values(ReceivedCase{5, 0, Seen::TestDrive},
                                           ReceivedCase{16, 500, Seen::NoCashClosed},
                                           ReceivedCase{20, 0, Seen::StuntOpen}, ReceivedCase{21, 0, Seen::DriftOpen},
                                           ReceivedCase{22, 0, Seen::ChaseOpen}, ReceivedCase{0, 500, Seen::Nothing}),
                         [](const auto& info) { return std::to_string(info.param.kind); });

}  // namespace
}  // namespace frontend_test
