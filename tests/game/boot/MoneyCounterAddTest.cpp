/*
 * Opens a level-result panel in a small world and checks both the money it credits and the way its
 * two labels count up to the totals. ResultPanel builds the scene with the panel hidden, so a test
 * can set the level, the balance and the fail flag before activation triggers the credit. The
 * stored balance changes at once, while the labels follow over simulated time. A LabelWatch on
 * each label collects the texts shown, so whole count sequences can be compared and not just the
 * final text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BootTestSupport.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/boot/MoneyCounterAdd.h"
#include "game/boot/PrefsManager.h"
#include "support/TestWorld.h"

namespace boot_test {
namespace {

using testing_support::TestWorld;
using Shown = std::vector<std::string>;

// Records every text a label shows, frame by frame.
class LabelWatch : public engine::Behaviour {
    PATROL_OBJECT(LabelWatch, engine::Behaviour);
    engine::Ref<engine::Text> label;
    Shown shown;
    // Reads the label after the frame's ordinary updates. Empty text and repeats of the last entry
    // are skipped, so a number that stays up for many frames is recorded once.
    void LateUpdate() override {
        if (label && !label->text().empty() && (shown.empty() || shown.back() != label->text()))
            shown.push_back(label->text());
    }
};

PATROL_REFLECT(LabelWatch) {}

// A result panel (hidden) with its counter, two labels and buttons, beside a
// level manager and the player's car.
class ResultPanel {
public:
    explicit ResultPanel(std::vector<int> rewards, int collected = 0) {
        tw->Construct([&] {
            manager = &tw->Create<FakeLevelManager>("LevelManager");
            manager->Reward = std::move(rewards);
            manager->coinsCounter = collected;
            car = tw->CreateGameObject("PlayerCar").AddComponent<engine::Rigidbody>();
            manager->SelectedPlayer = &car->gameObject();

            panel = &tw->CreateGameObject("Complete");
            // Hidden before the counter is added: enabling credits money, and that has to wait
            // until the test has set its preferences.
            panel->SetActive(false);
            counter = panel->AddComponent<MoneyCounterAdd>();
            counter->rate = 0.1f;
            // The order matters: label 0 shows the reward and label 1 the balance, matching the
            // order of the amounts in addCointList.
            for (const char* name : {"Reward", "Balance"}) {
                auto* text = tw->CreateGameObject(name, &panel->transform()).AddComponent<engine::Text>();
                counter->rewradMoneyText.push_back(text);
                // The watch sits on an object of its own, not under the panel, so hiding the panel
                // does not stop the recording.
                auto& watch = tw->Create<LabelWatch>(std::string(name) + "Watch");
                watch.label = text;
                watches.push_back(&watch);
            }
            counter->AllButton = &tw->CreateGameObject("Buttons", &panel->transform());
            counter->AllButton->SetActive(false);
            counter->DoubleRewardBtn = &tw->CreateGameObject("Double", &panel->transform());
            counter->startsObj = &tw->CreateGameObject("Stars", &panel->transform());
            counter->startsObj->SetActive(false);
        });
    }
    Shown& shown(size_t label) { return watches[label]->shown; }

    TestWorld tw;
    FakeLevelManager* manager = nullptr;
    engine::Rigidbody* car = nullptr;
    engine::GameObject* panel = nullptr;
    MoneyCounterAdd* counter = nullptr;
    std::vector<LabelWatch*> watches;
};

// Builds the texts of an even count, without the start value: Steps(0, 24, 30) gives "24", "48"
// and so on up to "720".
Shown Steps(int from, int step, int count) {
    Shown out;
    for (int i = 1; i <= count; ++i) out.push_back(std::to_string(from + step * i));
    return out;
}

struct CountCase {
    const char* label;
    int reward;
    bool isFail;
    int collected;
    int balanceBefore;
    int credited;  // the reward the counter ends with
    Shown rewardLabel;
};

class CountUp : public ::testing::TestWithParam<CountCase> {
protected:
    EconomyReset reset;
};

TEST_P(CountUp, CreditsTheLevelAndCountsBothLabels) {
    const CountCase& c = GetParam();
    // Levels count from 1, so level 2 takes the middle entry. The different neighbours 50 and 70
    // expose an index that is off by one.
    ResultPanel scene({50, c.reward, 70});
    PrefsManager::SetCurrentLevel(2);
    PrefsManager::SetCoinsValue(c.balanceBefore);
    scene.manager->coinsCounter = c.collected;
    scene.counter->isFail = c.isFail;
    scene.tw->time().timeScale = 0;  // the counter runs whatever the pause panel left

    scene.panel->SetActive(true);
    // For failBelow800 this is 1000 - 300 + 20 = 720.
    const int balance = c.balanceBefore + c.credited + c.collected;
    EXPECT_EQ(scene.counter->reward, c.credited);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), balance) << "credited when the panel opens";
    EXPECT_EQ(scene.counter->addCointList, (std::vector<int>{c.credited, balance}));
    EXPECT_TRUE(scene.car->isKinematic());
    EXPECT_EQ(scene.tw->time().timeScale, 1);

    scene.tw.StepSeconds(0.45);
    EXPECT_FALSE(scene.counter->startsObj->activeSelf());
    EXPECT_TRUE(scene.shown(0).empty());
    scene.tw.StepSeconds(0.1);
    EXPECT_TRUE(scene.counter->startsObj->activeSelf()) << "stars after 0.5 s";

    // Three reward steps and thirty balance steps at 0.1 s each, with half a second to spare for
    // the remainders.
    scene.tw.StepSeconds(0.1 * 33 + 0.5);
    EXPECT_EQ(scene.shown(0), c.rewardLabel);
    // The step is a whole-number division, so a last entry closes the gap. A balance of 345 counts
    // by 11 up to 330 and then jumps to 345, while 720 divides evenly by 30 and needs no extra
    // entry.
    Shown balanceLabel = Steps(0, balance / 30, 30);
    if (balance % 30 != 0) balanceLabel.push_back(std::to_string(balance));
    EXPECT_EQ(scene.shown(1), balanceLabel);
    EXPECT_TRUE(scene.counter->AllButton->activeSelf());
    EXPECT_TRUE(scene.counter->addCointList.empty());
    EXPECT_TRUE(scene.tw.LogContains("TImescale1"));
}

// The reward label counts in thirds: 10 goes 3, 6, 9 and then 10. In the fail case a level reward
// of 500 ends as -300, which is 800 less, and the label counts downwards.
INSTANTIATE_TEST_SUITE_P(Table, CountUp,
                         ::testing::Values(CountCase{"reward10", 10, false, 0, 990, 10, {"3", "6", "9", "10"}},
                                           CountCase{"collectedCoins", 300, false, 45, 0, 300, {"100", "200", "300"}},
                                           CountCase{
                                               "failBelow800", 500, true, 20, 1000, -300, {"-100", "-200", "-300"}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(MoneyCounterAdd, DoubleRewardCreditsTheRewardOnceMore) {
    EconomyReset reset;
    ResultPanel scene({400});
    PrefsManager::SetCurrentLevel(1);
    PrefsManager::SetCoinsValue(100);
    scene.panel->SetActive(true);
    // Lets the count finish first, so that it cannot overwrite the labels DoubleReward sets. The
    // balance is 100 + 400 = 500 by now, and doubling adds another 400.
    scene.tw.StepSeconds(5);
    scene.counter->DoubleReward();
    EXPECT_FALSE(scene.counter->DoubleRewardBtn->activeSelf());
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 900);
    EXPECT_EQ(scene.counter->rewradMoneyText[0]->text(), "800");
    EXPECT_EQ(scene.counter->rewradMoneyText[1]->text(), "900");
}

TEST(MoneyCounterAdd, EachOpeningCreditsAgainAndACloseInTheHalfSecondCancelsTheCount) {
    EconomyReset reset;
    ResultPanel scene({100});
    PrefsManager::SetCurrentLevel(1);
    PrefsManager::SetCoinsValue(0);
    scene.panel->SetActive(true);
    // Closes the panel before the half second is up, while the first count is still waiting to
    // start.
    scene.tw.StepSeconds(0.2);
    scene.panel->SetActive(false);
    scene.panel->SetActive(true);
    scene.tw.StepSeconds(5);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 200);
    EXPECT_EQ(scene.shown(0), (Shown{"33", "66", "99", "100"})) << "one count, not two interleaved";
}

TEST(MoneyCounterAdd, AMissingLevelEntryCreditsNothingAndSaysWhy) {
    EconomyReset reset;
    ResultPanel scene({100, 200});
    PrefsManager::SetCurrentLevel(5);
    PrefsManager::SetCoinsValue(40);
    scene.panel->SetActive(true);
    EXPECT_TRUE(scene.tw.LogContains(
        "MoneyCounterAdd: level 5 has no entry in LevelManager_CV.Reward (2 entries); the level reward is 0"));
    EXPECT_EQ(scene.counter->reward, 0);
    // A reward of 0 must still run through to the end of the count, because that is where the
    // buttons appear.
    scene.tw.StepSeconds(5);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 40);
    EXPECT_TRUE(scene.counter->AllButton->activeSelf()) << "the panel still offers its buttons";
}

}  // namespace
}  // namespace boot_test
