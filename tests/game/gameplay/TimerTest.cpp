// The mission timer: limits by level, the warning, extra time, time-up.

#include <gtest/gtest.h>

#include "GameplayRig.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/TimeController.h"
#include "game/gameplay/UiManagerObject_CV.h"

namespace gameplay_test {
namespace {

using Names = std::vector<std::string>;
// Colours the timer text takes in these tests: white in normal counting, red during the warning,
// black once extra time has been granted.
constexpr engine::Color kRed{1, 0.16f, 0.16f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

TEST(MissionTimer, TakesTheLevelsLimitThenWarnsAndMarksTheAttack) {
    GameplayRig rig({.level = 3});
    PrefsManager::SetProfileFill(1);  // no rate-us panel stopping time at 90 s
    EXPECT_FLOAT_EQ(rig.timer->secondsLeft(), 120);
    rig.tw.Step();
    EXPECT_FALSE(TimeController::isAttackMode);
    // The attack flag is due about 10 s into the level, so it is checked at roughly 9.5 s and
    // again a second later.
    rig.tw.StepSeconds(9.5);
    EXPECT_FALSE(TimeController::isAttackMode);
    rig.tw.StepSeconds(1);
    EXPECT_TRUE(TimeController::isAttackMode);
    EXPECT_EQ(rig.timerText->color(), kWhite);
    // Runs on to 104.5 s, which leaves 15.5 s of the 120 and the text still white. The next second
    // takes it to 14.5 s, below the 15-s warning mark.
    rig.tw.StepSeconds(120 - 10.5 - 15 - 0.5);
    EXPECT_EQ(rig.timerText->color(), kWhite);
    rig.tw.StepSeconds(1);
    EXPECT_EQ(rig.timerText->color(), kRed) << rig.timer->secondsLeft() << " " << engine::Time::timeScale();
}

TEST(MissionTimer, TimeUpFailsTheLevelOnceAndFreezesTheCar) {
    GameplayRig rig({.objectives = 2, .limits = {3}});
    rig.tw.Step();
    // Reading the progression events also clears them, so the later check sees the failure alone.
    rig.Progression();
    // Two seconds longer than the 3-s limit, which gives a repeated failure time to show up in the
    // log count.
    rig.tw.StepSeconds(5);
    EXPECT_TRUE(TimeController::isTimeOver);
    EXPECT_TRUE(rig.panel("Fail").activeSelf());
    EXPECT_TRUE(rig.panel("TimeUp").activeSelf());
    EXPECT_EQ(rig.panel("TimeUp").GetComponent<engine::Text>()->text(), "Time's Up You Are Late ");
    EXPECT_TRUE(rig.car->isKinematic());
    EXPECT_EQ(rig.tw.LogCount("Called Failed"), 1u);
    EXPECT_EQ(rig.Progression(), Names{"fail challange 1"});
    // The clock stops at zero.
    EXPECT_EQ(rig.timerText->text(), "00:00.000");

    // Nothing completes afterwards.
    rig.manager->TaskCompleted();
    rig.manager->TaskCompleted();
    // Two finished tasks would meet both objectives of this level, yet a level that has already
    // failed must not turn into a completed one.
    EXPECT_FALSE(rig.panel("Complete").activeSelf());
    EXPECT_TRUE(rig.Progression().empty());
}

TEST(MissionTimer, AnEarlierTimeUpDoesNotKeepTheNextLevelFromFailing) {
    for (int levelMode : {0, 1, 2, 3}) {
        SCOPED_TRACE(levelMode);
        GameplayRig rig({.levelMode = levelMode, .limits = {2}});
        // Both flags are static and survive from level to level. They are set after the rig is
        // built and before the first step, so the timer has to fail the level in spite of them.
        TimeController::isTimeOver = true;  // left over from the previous level of the run
        TimeController::isGamePaused = true;
        rig.tw.StepSeconds(3);
        EXPECT_TRUE(rig.panel("Fail").activeSelf());
    }
}

TEST(MissionTimer, ExtraTimeAddsSecondsAndEndsTheWarning) {
    GameplayRig rig({.limits = {20}});
    rig.tw.Step();
    // Leaves 10 of the 20 s, which is inside the warning range.
    rig.tw.StepSeconds(10);
    EXPECT_EQ(rig.timerText->color(), kRed);
    rig.timer->TimeReward60Sec();
    // The reward is added to what is left: 10 + 60 = 70. The tolerance covers the few frames
    // already run.
    EXPECT_NEAR(rig.timer->secondsLeft(), 70, 0.1);
    EXPECT_EQ(rig.timerText->color(), kBlack);
    EXPECT_FALSE(rig.panel("GetTime").activeSelf());
    rig.timer->TimeReward();
    // A long run after the second reward, to show that the red warning does not come back in that
    // time.
    rig.tw.StepSeconds(180);
    EXPECT_EQ(rig.timerText->color(), kBlack);
}

TEST(MissionTimer, FreeModeDoesNotCountAndHidesTheExtraTimeButton) {
    GameplayRig rig({.gameMode = "Free", .cars = 2});
    // The 40 s below run past this value as well, and the level must still not fail.
    rig.timer->timeForFreeCoin = 30;
    rig.tw.StepSeconds(40);
    EXPECT_FALSE(rig.timer->StartTimer);
    EXPECT_FALSE(rig.panel("GetTime").activeSelf());
    EXPECT_FALSE(rig.panel("Fail").activeSelf());
}

TEST(MissionTimer, StartsAndStopsByOperation) {
    GameplayRig rig;
    rig.tw.Step();
    rig.timer->StopTimer();
    // Taken after the stop, so the comparison two seconds later shows that no time is lost while
    // stopped.
    const float left = rig.timer->secondsLeft();
    rig.tw.StepSeconds(2);
    EXPECT_FLOAT_EQ(rig.timer->secondsLeft(), left);
    EXPECT_FALSE(rig.timer->gameObject().activeSelf());
    // Sets a new remaining time and also brings back the timer object that stopping had hidden.
    rig.timer->UpdateTimer(30);
    EXPECT_TRUE(rig.timer->gameObject().activeSelf());
    rig.tw.StepSeconds(1);
    EXPECT_NEAR(rig.timer->secondsLeft(), 29, 0.05);
    // Replaces the remaining time instead of adding to it: about 29 s become 10.
    rig.timer->starton_failtime();
    EXPECT_FLOAT_EQ(rig.timer->secondsLeft(), 10);
}

TEST(MissionTimer, FormatsMinutesSecondsAndMillisecondsStoppingAtZero) {
    // Formatting depends only on the number passed in, so a bare world with one timer is enough
    // and no level is built.
    testing_support::TestWorld tw;
    auto& timer = tw->Create<TimeController>("Timer");
    // A fraction that rounds up carries into the seconds and minutes; time
    // past zero reads zero.
    const std::pair<float, const char*> cases[] = {
        {75.5f, "01:15.500"},   {5.25f, "00:05.250"},    {0.004f, "00:00.004"},
        {600, "10:00.000"},     {70.9996f, "01:11.000"}, {59.9997f, "01:00.000"},
        {-0.012f, "00:00.000"}, {-75.5f, "00:00.000"},   {3599.5f, "59:59.500"}};
    // Rounding to milliseconds has to come before the split into fields: 59.9997 becomes 60.000
    // and reads 01:00.000, where splitting first would leave 59 seconds and 1000 milliseconds.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(timer.FormatTime(seconds), text) << seconds;
}

}  // namespace
}  // namespace gameplay_test
