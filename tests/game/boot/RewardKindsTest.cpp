/*
 * Finishes a rewarded advert for one reward kind after another and checks what the player
 * receives. A test sets Data_KT::AdType and calls RewardedAdWatched(), then compares the balance,
 * the operations the fake screens recorded, the reported placement, the stored keys and the log.
 * One table runs in a scene where the screens exist, the other in a scene where they are absent or
 * hidden. The fakes share one static call list, and the preferences are shared as well, so the
 * state has to be reset between tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BootTestSupport.h"
#include "engine/prefs/Prefs.h"
#include "game/boot/MoneyCounterAdd.h"
#include "game/boot/PrefsManager.h"
#include "platform/services/DailyRewards.h"
#include "support/TestWorld.h"

namespace boot_test {
namespace {

using engine::Prefs;
using testing_support::TestWorld;
using Calls = std::vector<std::string>;

constexpr int kStartCoins = 10000;
// Differs from the fixed amounts of 500 and 1000, so kind 3 cannot pass by paying one of those.
constexpr int kLevelReward = 300;
constexpr int kDailyClaim = 1000;  // day 1

// A stored preference expected after the reward. The value -1 means that the key must be absent,
// because the check reads with -1 as its fallback.
struct Key {
    const char* name;
    int value;
};

struct KindCase {
    int kind;
    int coins;              // change of the balance
    Calls calls;            // operations of the fake screens, in order
    const char* placement;  // reported, or null
    std::vector<Key> keys = {};
};

// GoogleTest accepts only letters, digits and underscores in these names, so the sign is spelt
// out: -1 becomes "minus1".
std::string Label(int kind) {
    return kind < 0 ? "minus" + std::to_string(-kind) : std::to_string(kind);
}

// A scene holding every screen a reward can reach.
class EveryScreen {
public:
    EveryScreen() {
        // Set before the scene is built, since the counter takes its reward from the entry for the
        // current level, here the first.
        PrefsManager::SetCurrentLevel(1);
        tw->Construct([&] {
            auto& manager = tw->Create<FakeLevelManager>("LevelManager");
            manager.Reward = {kLevelReward};
            tw->Create<FakeHud>("Hud");
            tw->Create<FakeStore>("Store");
            tw->Create<FakeCustomisation>("Customise");
            tw->Create<FakeWheel>("Wheel");
            tw->Create<FakeSpinner>("Spinner");
            tw->Create<FakeNitroControls>("Controls");
            tw->Create<FakeVehicleSelection>("Selection");
            tw->Create<FakeLevelSelection>("Levels");
            rewards = &services::BuildDailyRewardsPanel(tw.world(), nullptr);
            counter = &tw->Create<MoneyCounterAdd>("Complete");
        });
        // Kind 14 doubles a claim already made, so one is put on record first. The panel is then
        // opened again so that a test can see the reward close it.
        rewards->OpenPanel();
        rewards->Claim();
        rewards->OpenPanel();
        analytics::AnalyticsServices::Of(tw.world()).playerStats().Initialize();
        tw.Step();
        // The result is not needed here. This call and the two after it discard what the setup
        // produced, so that a test sees just the effects of its own advert.
        RewardPlacements(tw.world());
        tw.TakeLog();
        FakeScreen::calls.clear();
    }

    TestWorld tw;
    services::DailyRewards* rewards = nullptr;
    MoneyCounterAdd* counter = nullptr;
};

class RewardKinds : public ::testing::TestWithParam<KindCase> {
protected:
    EconomyReset reset;
};

TEST_P(RewardKinds, GrantsItsRewardWithEveryScreenPresent) {
    const KindCase& c = GetParam();
    EveryScreen scene;
    // Set after the scene is built, because the counter credits its level reward when it is
    // enabled and would otherwise shift the balance.
    PrefsManager::SetCoinsValue(kStartCoins);
    PrefsManager::SetNosCounter(0);
    // Kind 3 pays what the counter holds, so a wrong reward here would make its row meaningless.
    ASSERT_EQ(scene.counter->reward, kLevelReward);

    Data_KT::AdType = c.kind;
    Data_KT::RewardedAdWatched();

    EXPECT_EQ(PrefsManager::GetCoinsValue() - kStartCoins, c.coins);
    EXPECT_EQ(FakeScreen::calls, c.calls);
    EXPECT_EQ(RewardPlacements(scene.tw.world()),
              c.placement ? std::vector<std::string>{c.placement} : std::vector<std::string>{});
    // Reads the raw key with -1 as fallback. The accessors' own defaults would hide whether
    // anything was stored.
    for (const Key& key : c.keys) EXPECT_EQ(Prefs::GetInt(key.name, -1), key.value) << key.name;
    const auto log = scene.tw.TakeLog();
    // Has to stop the test when the log is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().text, "Reward Received");
    // With the screens present no kind may log a warning or an error, and that includes the kinds
    // that do nothing.
    for (const auto& line : log) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    EXPECT_EQ(Data_KT::AdType, c.kind) << "the kind stays for the next advert";
    if (c.kind == 14) {
        EXPECT_FALSE(scene.rewards->isPanelOpen()) << "the doubled daily reward closes its panel";
    }
}

// Wrapped in std::string where it is used, because two plain character pointers cannot be joined
// with +.
const char* const kHud = "UiManagerObject_CV.";

// Rows may combine effects: kind 16 pays 500 and also calls a screen, while kinds 4 and 6 call a
// screen but report no placement. Kinds 20 to 22 make the same call and report the same placement,
// and differ in which mode key becomes 1 while the other two stay absent. Kinds 11 to 13, 26 and
// -1 leave nothing but the first log line.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardKinds,
    ::testing::Values(KindCase{0, 500, {}, "Get_500_Coins"},
                      KindCase{1, 0, {"SpiningManager.SpinNow"}, "Get_Spin_Coins"},
                      KindCase{2, 1000, {}, "Get_1000_Coins"}, KindCase{3, kLevelReward, {}, "Get_2X_Coins"},
                      KindCase{4, 0, {std::string(kHud) + "FullTankWithVideo"}, nullptr},
                      KindCase{5, 0, {"PlayerSelection_KT.TestDrive"}, "Get_TestDrive"},
                      KindCase{6, 0, {"StoreScript.WatchStatus"}, nullptr},
                      KindCase{7, 0, {std::string(kHud) + "Next"}, "Get_NextDrive"},
                      KindCase{8, 0, {std::string(kHud) + "trepleReward"}, "Get_3X_Coins"},
                      KindCase{9, 0, {"Payercusmaizationui.onpencusmIapPanel"}, "Get_500_Coins"},
                      KindCase{10, 0, {std::string(kHud) + "fourReward"}, "Get_4X_Coins"}, KindCase{11, 0, {}, nullptr},
                      KindCase{12, 0, {}, nullptr}, KindCase{13, 0, {}, nullptr},
                      KindCase{14, kDailyClaim, {}, "Get_2X_Coins"},
                      KindCase{15, 0, {std::string(kHud) + "fiveReward"}, "Get_5X_Coins"},
                      KindCase{16, 500, {"PlayerSelection_KT.OffNoCash"}, "Get_500_Coins"},
                      KindCase{17,
                               0,
                               {std::string(kHud) + "OnAnyPannelAppear", "MobileControls.RefillNitro"},
                               "Fill_Nos_With_Video",
                               {{"NosCounter", 2}}},
                      KindCase{18, 0, {"FortuneWheel.AddSpins"}, "Get_Spin"},
                      KindCase{19, 0, {"FortuneWheel.GiveDoubleReward"}, "Get_Double_Coins"},
                      KindCase{20,
                               0,
                               {"LevelSelection_KT.unlockMode"},
                               "Get_Unlockmode",
                               {{"FreeModeLocked", 1}, {"DinoModeLocked", -1}, {"ChaseModeLocked", -1}}},
                      KindCase{21,
                               0,
                               {"LevelSelection_KT.unlockMode"},
                               "Get_Unlockmode",
                               {{"FreeModeLocked", -1}, {"DinoModeLocked", 1}, {"ChaseModeLocked", -1}}},
                      KindCase{22,
                               0,
                               {"LevelSelection_KT.unlockMode"},
                               "Get_Unlockmode",
                               {{"FreeModeLocked", -1}, {"DinoModeLocked", -1}, {"ChaseModeLocked", 1}}},
                      KindCase{23, 0, {std::string(kHud) + "sixReward"}, "Get_6X_Coins"},
                      KindCase{24, 0, {std::string(kHud) + "DoubleReward"}, "Get_2X_Coins"},
                      KindCase{25, 0, {"LevelManager_CV.RepairNow"}, "Repaire"}, KindCase{26, 0, {}, nullptr},
                      KindCase{-1, 0, {}, nullptr}),
    [](const auto& info) { return Label(info.param.kind); });

// Expected outcome when the target of a kind cannot be found. Coins and placement can still be
// set, as kind 16 pays and reports even without its screen.
struct AbsentCase {
    int kind;
    const char* line;  // the one line after "Reward kind N: "; null: no line
    int coins;
    const char* placement;
};

class RewardKindsWithoutTargets : public ::testing::TestWithParam<AbsentCase> {
protected:
    EconomyReset reset;
};

// Only a hidden spinner and level-selection screen: those two kinds look for
// a screen that is up, the others for one that exists at all.
TEST_P(RewardKindsWithoutTargets, DoNothingButNameTheMissingTarget) {
    const AbsentCase& c = GetParam();
    TestWorld tw;
    tw->Construct([&] {
        // Hidden after creation and not left out, so that these two kinds meet a screen that
        // exists but is not up.
        tw->Create<FakeSpinner>("Spinner").gameObject().SetActive(false);
        tw->Create<FakeLevelSelection>("Levels").gameObject().SetActive(false);
    });
    analytics::AnalyticsServices::Of(tw.world()).playerStats().Initialize();
    tw.TakeLog();
    PrefsManager::SetCoinsValue(kStartCoins);

    Data_KT::AdType = c.kind;
    Data_KT::RewardedAdWatched();

    EXPECT_EQ(PrefsManager::GetCoinsValue() - kStartCoins, c.coins);
    EXPECT_TRUE(FakeScreen::calls.empty());
    EXPECT_EQ(RewardPlacements(tw.world()),
              c.placement ? std::vector<std::string>{c.placement} : std::vector<std::string>{});
    // Compared as a whole, so an extra line fails as well. Kind 6 must give "Reward Received" and
    // then "Reward kind 6: no StoreScript in the scene, WatchStatus skipped".
    std::vector<std::string> expected{"Reward Received"};
    if (c.line) expected.push_back("Reward kind " + std::to_string(c.kind) + ": " + c.line);
    EXPECT_EQ(tw.LogTexts(), expected);
}

// Kinds 0 and 2 are left out because they just pay coins and have no target to miss. Hidden
// screens differ by kind: 1 stays silent and reports nothing, while 20 to 22 stay silent but still
// report their placement.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardKindsWithoutTargets,
    ::testing::Values(AbsentCase{1, nullptr, 0, nullptr},
                      AbsentCase{3, "no MoneyCounterAdd in the scene, nothing done", 0, nullptr},
                      AbsentCase{4, "no UiManagerObject_CV in the scene, FullTankWithVideo skipped", 0, nullptr},
                      AbsentCase{5, "no PlayerSelection_KT in the scene, TestDrive skipped", 0, nullptr},
                      AbsentCase{6, "no StoreScript in the scene, WatchStatus skipped", 0, nullptr},
                      AbsentCase{7, "no UiManagerObject_CV in the scene, Next skipped", 0, nullptr},
                      AbsentCase{8, "no UiManagerObject_CV in the scene, trepleReward skipped", 0, nullptr},
                      AbsentCase{9, "no Payercusmaizationui in the scene, onpencusmIapPanel skipped", 0, nullptr},
                      AbsentCase{10, "no UiManagerObject_CV in the scene, fourReward skipped", 0, nullptr},
                      AbsentCase{14, "no DailyRewards in the scene, nothing done", 0, nullptr},
                      AbsentCase{15, "no UiManagerObject_CV in the scene, fiveReward skipped", 0, nullptr},
                      AbsentCase{16, "no PlayerSelection_KT in the scene, OffNoCash skipped", 500, "Get_500_Coins"},
                      AbsentCase{17, "no UiManagerObject_CV in the scene, nothing done", 0, nullptr},
                      AbsentCase{18, "no FortuneWheel in the scene, AddSpins skipped", 0, nullptr},
                      AbsentCase{19, "no FortuneWheel in the scene, GiveDoubleReward skipped", 0, nullptr},
                      AbsentCase{20, nullptr, 0, "Get_Unlockmode"}, AbsentCase{21, nullptr, 0, "Get_Unlockmode"},
                      AbsentCase{22, nullptr, 0, "Get_Unlockmode"},
                      AbsentCase{23, "no UiManagerObject_CV in the scene, sixReward skipped", 0, nullptr},
                      AbsentCase{24, "no UiManagerObject_CV in the scene, DoubleReward skipped", 0, nullptr},
                      AbsentCase{25, "no LevelManager_CV in the scene, RepairNow skipped", 0, nullptr}),
    [](const auto& info) { return Label(info.param.kind); });

TEST(RewardKindRepeats, ASecondAdvertGrantsTheSameKindAgainTheDailyDoubleToo) {
    EconomyReset reset;
    EveryScreen scene;
    PrefsManager::SetCoinsValue(0);
    Data_KT::AdType = 0;
    Data_KT::RewardedAdWatched();
    // AdType is not set again: the kind survives the first grant, so the second pays another 500
    // and the balance is 1000.
    Data_KT::RewardedAdWatched();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000);

    Data_KT::AdType = 14;
    Data_KT::RewardedAdWatched();
    // The first doubling closed the panel. Opening it again lets the last check show that the
    // second one closes it too.
    scene.rewards->OpenPanel();
    Data_KT::RewardedAdWatched();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000 + 2 * kDailyClaim) << "the claim as recorded, each time";
    EXPECT_FALSE(scene.rewards->isPanelOpen());
}

// Kind 17 needs the HUD before it does anything, as the table above shows with "nothing done".
// Once the HUD is found the charges are stored, and missing controls cost just the refill call.
TEST(RewardKindNitro, StoresTheChargesEvenWithoutTheControls) {
    EconomyReset reset;
    TestWorld tw;
    tw->Create<FakeHud>("Hud");
    // An absent key reads as 2 through this accessor, which is also the expected result. Starting
    // from 0 makes sure the 2 was really written.
    PrefsManager::SetNosCounter(0);
    Data_KT::AdType = 17;
    Data_KT::RewardedAdWatched();
    EXPECT_EQ(PrefsManager::GetNosCounter(), 2);
    EXPECT_EQ(FakeScreen::calls, Calls{"UiManagerObject_CV.OnAnyPannelAppear"});
    EXPECT_TRUE(tw.LogContains("Reward kind 17: no MobileControls in the scene, RefillNitro skipped"));
}

}  // namespace
}  // namespace boot_test
