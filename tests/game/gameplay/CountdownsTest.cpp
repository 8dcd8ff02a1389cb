// The start countdown, the race prompt and the auto-accept prompt.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameplayRig.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/boot/Data_KT.h"
#include "game/gameplay/CounDownFormission.h"
#include "game/gameplay/Countdownforrace.h"
#include "game/gameplay/RaceCountdown.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "support/TestWorld.h"

namespace gameplay_test {
namespace {

// One start value and the texts expected from it. The length of texts also sets how many seconds
// the test samples, so a case must list the closing GO! too.
struct StartCase {
    int from;
    std::vector<std::string> texts;  // one per second
};

class StartCountdown : public testing::TestWithParam<StartCase> {};

TEST_P(StartCountdown, ShowsEachNumberForASecondThenGoThenHides) {
    testing_support::TestWorld tw;
    Countdownforrace* countdown = nullptr;
    engine::GameObject* image = nullptr;
    engine::Text* text = nullptr;
    tw->Construct([&] {
        image = &tw->CreateGameObject("CountImage");
        image->SetActive(false);
        text = tw->CreateGameObject("CountText").AddComponent<engine::Text>();
        countdown = &tw->Create<Countdownforrace>("Countdown");
        countdown->countdown = GetParam().from;
        countdown->countdowntext = text;
        countdown->countimage = image;
    });
    std::vector<std::string> seen;
    for (size_t second = 0; second < GetParam().texts.size(); ++second) {
        // The samples fall at 0.5, 1.5, 2.5 seconds and so on, which leaves half a second of slack
        // on either side of each change of text.
        tw.StepSeconds(second == 0 ? 0.5 : 1.0);  // the middle of each second
        ASSERT_TRUE(image->activeSelf());
        ASSERT_TRUE(text->gameObject().activeSelf());
        seen.push_back(text->text());
    }
    EXPECT_EQ(seen, GetParam().texts);
    // For a start of 3 the last sample was at 3.5 s, so this reaches 4.1 s, just after the second
    // that GO! is shown for.
    tw.StepSeconds(0.6);
    EXPECT_FALSE(image->activeSelf());
    EXPECT_FALSE(text->gameObject().activeSelf());
}

// Zero and a negative start both go straight to GO!, so no case shows a 0 or a minus sign.
INSTANTIATE_TEST_SUITE_P(Countdowns, StartCountdown,
                         testing::Values(StartCase{3, {"3", "2", "1", "GO!"}}, StartCase{0, {"GO!"}},
                                         StartCase{-2, {"GO!"}}, StartCase{1, {"1", "GO!"}}));

TEST(RaceCountdown, StartShowsTheValueAndTheContinueButtonAndStoppingSwapsThePanels) {
    testing_support::TestWorld tw;
    RaceCountdown* race = nullptr;
    engine::GameObject *button = nullptr, *fail = nullptr;
    engine::Text* text = nullptr;
    tw->Construct([&] {
        button = &tw->CreateGameObject("Continue");
        // Hidden beforehand, so that finding it active after the first step proves the start
        // showed it.
        button->SetActive(false);
        fail = &tw->CreateGameObject("FailPanel");
        text = tw->CreateGameObject("Text").AddComponent<engine::Text>();
        race = &tw->Create<RaceCountdown>("Race");
        race->timervalu = 20;
        race->text = text;
        race->countinubutton = button;
        race->failpanel = fail;
    });
    tw.Step();
    EXPECT_EQ(text->text(), "20");
    EXPECT_EQ(race->timerint, 20);
    EXPECT_FLOAT_EQ(race->timerfloat, 20);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(fail->activeSelf());

    race->startcountdown();  // no effect
    race->countdown();
    // Long enough for a countdown by seconds to show itself, so a timerint still at 20 means
    // neither call set one going.
    tw.StepSeconds(2);
    EXPECT_EQ(race->timerint, 20);

    race->stopcountdown();
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(fail->activeSelf());
}

TEST(AutoAcceptPrompt, RunsOutInATenthOfItsTimeThenOffersTheCoinRewardEveryFrame) {
    GameplayRig rig;
    engine::Text* text = nullptr;
    CounDownFormission* prompt = nullptr;
    engine::GameObject* promptObject = nullptr;
    rig.tw->Construct([&] {
        promptObject = &rig.tw->CreateGameObject("Prompt");
        text = rig.tw->CreateGameObject("PromptText", &promptObject->transform()).AddComponent<engine::Text>();
        prompt = promptObject->AddComponent<CounDownFormission>();
        prompt->countdountext = text;
    });
    int appeared = 0;
    const auto listener = UiManagerObject_CV::OnPanelAppear.Add([&] { ++appeared; });
    // AdType is static and may hold a value from elsewhere. Clearing it makes the later change to
    // kCoinRewardKind visible.
    Data_KT::AdType = 0;

    rig.tw.StepSeconds(0.3);  // 7 - 3 = 4 prompt seconds left
    EXPECT_EQ(text->text(), "Automattically accept in   4   sec");
    EXPECT_EQ(appeared, 0);
    EXPECT_EQ(Data_KT::AdType, 0);

    // At ten prompt seconds per real second this would take 5 from the 4 left, so the exact 0
    // below also shows that the time stops at zero.
    rig.tw.StepSeconds(0.5);
    EXPECT_EQ(prompt->remaining(), 0);
    EXPECT_EQ(Data_KT::AdType, CounDownFormission::kCoinRewardKind);
    // The time runs out somewhere inside the last step, and the offer repeats on each frame after
    // that. The count so far is therefore only bounded from below, and the exact check is made on
    // the three frames that follow.
    const int afterRunOut = appeared;
    EXPECT_GE(afterRunOut, 1);
    rig.tw.Step(3);
    EXPECT_EQ(appeared, afterRunOut + 3);  // repeated while it stays enabled

    // Shown again, it starts from the full time.
    promptObject->SetActive(false);
    promptObject->SetActive(true);
    EXPECT_FLOAT_EQ(prompt->remaining(), 7);

    prompt->statemanent("Accept the reward");
    EXPECT_EQ(rig.objectiveText->text(), "Accept the reward");
    Data_KT::AdType = 0;
    // The event is static and outlives this test, while the listener holds a reference to the
    // local appeared. Left registered, it would write to a dead variable the next time a panel
    // appears.
    UiManagerObject_CV::OnPanelAppear.Remove(listener);
}

}  // namespace
}  // namespace gameplay_test
