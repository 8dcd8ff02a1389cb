/*
 * Counts a level's time down and decides what happens at zero. Awake picks the limit from the game
 * mode, Start clears the flags shared by the whole class, and Update runs CountDown and then
 * ShowTime while StartTimer is set. A time-up fails the level, except in mission mode, where it
 * only stops the timer. The reward methods add to the remaining time, while UpdateTimer replaces
 * it.
 */
#include "game/gameplay/TimeController.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/GameplayServices.h"
#include "game/gameplay/UiManagerObject_CV.h"

PATROL_REFLECT(TimeController) {
    type.staticField("Instance", &TimeController::Instance);
    type.staticField("isTimeOver", &TimeController::isTimeOver);
    type.staticField("isGamePaused", &TimeController::isGamePaused);
    type.staticField("isAttackMode", &TimeController::isAttackMode);
    type.field("timecounterText", &TimeController::timecounterText);
    type.field("TimeUptext", &TimeController::TimeUptext);
    type.field("timeOnLevelComplete", &TimeController::timeOnLevelComplete);
    type.field("timeToCompleteLevels", &TimeController::timeToCompleteLevels);
    type.readonly("timeToCompleteLevel", &TimeController::secondsLeft);
    type.field("isTimerOn", &TimeController::isTimerOn);
    type.field("timeForFreeCoin", &TimeController::timeForFreeCoin);
    type.field("timeformission", &TimeController::timeformission);
    type.field("getTimeButton", &TimeController::getTimeButton);
    type.field("TimerObject", &TimeController::TimerObject);
    type.field("StartTimer", &TimeController::StartTimer);
    type.field("totalTime", &TimeController::totalTime);
    type.method("UpdateTimer", &TimeController::UpdateTimer);
    type.method("StopTimer", &TimeController::StopTimer);
    type.method("TimeReward", &TimeController::TimeReward);
    type.method("TimeReward60Sec", &TimeController::TimeReward60Sec);
    type.method("starton_failtime", &TimeController::starton_failtime);
    type.method("FormatTime", &TimeController::FormatTime);
    type.method("Delay", &TimeController::Delay);
}

namespace {

constexpr const char* kMissionMode = "missionmode";
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0.16f, 0.16f, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

// Zero-padded to `digits`, the sign in front (-12 with 3 digits is "-012").
void AppendPadded(std::string& out, long value, int digits) {
    // A 64-bit long needs at most 19 digits, a sign and the terminator, 21 characters in all;
    // snprintf would cut a longer result rather than overrun the buffer.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, value < 0 ? "-%0*ld" : "%0*ld", digits, std::labs(value));
    out += buffer;
}

void SetColor(const engine::Ref<engine::Text>& text, const engine::Color& color) {
    if (text) text->SetColor(color);
}

engine::Routine WaitScaled(float t) {
    co_await engine::WaitForSeconds{t};
}

}  // namespace

// --- Start -----------------------------------------------------------------------

void TimeController::Awake() {
    Instance = this;
    const std::string mode = PrefsManager::GetGameMode();
    missionMode_ = mode == kMissionMode;
    if (mode == PrefsManager::kFreeMode) {
        boot::SetActive(getTimeButton, false);
        // With StartTimer false, Update returns before it counts or draws, so free mode holds its
        // time still unless UpdateTimer starts it.
        StartTimer = false;
        timeToCompleteLevel = static_cast<float>(timeForFreeCoin);
    } else if (missionMode_) {
        // Mission mode waits here with its limit loaded; Start sets the countdown going.
        StartTimer = false;
        timeToCompleteLevel = static_cast<float>(timeformission);
    } else {
        // Level numbers begin at 1 and the table at 0, so level 4 reads entry 3. This has to be
        // set before LevelLimit, which uses it as the index.
        remainder = PrefsManager::GetCurrentLevel() - 1;
        timeToCompleteLevel = LevelLimit();
    }
}

void TimeController::OnEnable() {
    SetColor(timecounterText, kWhite);
}

void TimeController::Start() {
    isAttackMode = false;
    checkIt = false;
    // Class-wide flags outlive a reload: a time-up of an earlier level must not
    // keep this level from counting or failing.
    isTimeOver = false;
    isGamePaused = false;
    if (PrefsManager::GetGameMode() == PrefsManager::kFreeMode)
        timeToCompleteLevel = static_cast<float>(timeForFreeCoin);
    // The mission countdown runs with its display object hidden; UpdateTimer is what shows it.
    if (missionMode_) {
        StartTimer = true;
        boot::SetActive(TimerObject, false);
    }
}

// Gives the limit for the current level, or 0 when the table is empty. An index outside the table
// logs an error and falls back to the last entry: with 3 entries, level 5 has index 4 and gets
// entry 2.
float TimeController::LevelLimit() const {
    if (timeToCompleteLevels.empty()) return 0;
    if (remainder < 0 || remainder >= static_cast<int>(timeToCompleteLevels.size())) {
        engine::Debug::LogError("TimeController: level " + std::to_string(remainder + 1) + " has no time limit (" +
                                std::to_string(timeToCompleteLevels.size()) + " levels); using the last one");
        return static_cast<float>(timeToCompleteLevels.back());
    }
    return static_cast<float>(timeToCompleteLevels[static_cast<size_t>(remainder)]);
}

// --- Countdown -------------------------------------------------------------------

void TimeController::Update() {
    if (!StartTimer) return;
    CountDown();
    ShowTime();
}

void TimeController::CountDown() {
    const float dt = engine::Time::deltaTime();
    // The test for 0 or more lets the time drop below zero once and then holds it there. With 0.01
    // s left and a frame of 0.02 s it becomes -0.01, which sets off the time-up below, and
    // totalTime stops growing with it.
    if (timeToCompleteLevel >= 0 && !isGamePaused) {
        timeToCompleteLevel -= dt;
        totalTime += dt;
    }
    // With a limit of 60 s the mode switches on once 50 s or less remain. It is not switched off
    // again when time is added; Start and starton_failtime clear it.
    if (!timeToCompleteLevels.empty() && timeToCompleteLevel <= LevelLimit() - kAttackAfterSeconds) isAttackMode = true;
    // Once time has been added, isrewardAlready keeps the text from turning red again, so the
    // black set by AddTime stays.
    if (timeToCompleteLevel <= kWarningSeconds && !isplayerwarning &&
        PrefsManager::GetGameMode() != PrefsManager::kFreeMode && !isrewardAlready)
        SetColor(timecounterText, kRed);
    // The remaining time stays negative after the end, so isTimeOver is what keeps TimeUp from
    // running again on the next frame.
    if (timeToCompleteLevel < 0 && !isTimeOver) TimeUp();
}

void TimeController::TimeUp() {
    // A mission that runs out of time does not open the fail screen: the flag is set, the timer
    // stops and its object is hidden.
    if (missionMode_) {
        isTimeOver = true;
        StopTimer();
        return;
    }
    if (TimeUptext) {
        TimeUptext->gameObject().SetActive(true);
        TimeUptext->SetText("Time's Up You Are Late ");
    }
    engine::Debug::Log("here my bady");
    if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get()) hud->ShowFail();
    engine::Debug::Log("Called Failed");
    gameplay::StopTimerSound();
    isTimeOver = true;
}

// Compares whole milliseconds with the last value drawn, so a paused or finished countdown builds
// no new text. The initial -1 differs from any time of zero or more, which makes the first draw
// happen.
void TimeController::ShowTime() {
    if (!timecounterText) return;
    const int millis = static_cast<int>(std::lround(timeToCompleteLevel * 1000));
    if (millis == shownMillis_) return;
    shownMillis_ = millis;
    timecounterText->SetText(FormatTime(timeToCompleteLevel));
}

// Splits the time into minutes, seconds and milliseconds: 75.25 s is 75250 ms, so 75 whole
// seconds, 1 minute, 15 seconds and 250 ms, giving "01:15.250". Minutes do not roll over into
// hours, so 3600 s reads "60:00.000". The parts and the text are kept in members, which each call
// overwrites.
std::string TimeController::FormatTime(float time) {
    // The clock stops at zero, and the milliseconds are rounded once, before
    // the split: rounding the fraction alone turned 10.9996 s into "00:10.1000".
    const long millis = time > 0 ? std::lround(static_cast<double>(time) * 1000) : 0;
    intTime = static_cast<int>(millis / 1000);
    minuts = intTime / DivisionValue;
    seconds = intTime % DivisionValue;
    fraction = static_cast<float>(millis % 1000);
    timeText.clear();
    AppendPadded(timeText, minuts, 2);
    timeText += ':';
    AppendPadded(timeText, seconds, 2);
    timeText += '.';
    AppendPadded(timeText, static_cast<long>(fraction), 3);
    return timeText;
}

// --- Operations ------------------------------------------------------------------

void TimeController::UpdateTimer(float time) {
    // Replaces the time left instead of adding to it, then restarts a countdown that StopTimer or
    // the game mode had halted.
    timeToCompleteLevel = time;
    StartTimer = true;
    boot::SetActive(TimerObject, true);
}

void TimeController::StopTimer() {
    StartTimer = false;
    boot::SetActive(TimerObject, false);
}

void TimeController::TimeReward() {
    AddTime(120);
}

void TimeController::TimeReward60Sec() {
    AddTime(60);
}

// Extends the time and takes back the warning: the timer sound stops, the text's animator is
// disabled and the text turns black. The button that offers more time is hidden as well.
void TimeController::AddTime(float extra) {
    timeToCompleteLevel += extra;
    gameplay::StopTimerSound();
    isplayerwarning = false;
    isrewardAlready = true;
    if (timecounterText)
        if (auto* animator = timecounterText->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    newcolor = kBlack;
    SetColor(timecounterText, newcolor);
    boot::SetActive(getTimeButton, false);
}

// Leaves ten seconds on the clock and clears the flags that would block counting or a second
// time-up. StartTimer is left as it was.
void TimeController::starton_failtime() {
    isAttackMode = false;
    timeToCompleteLevel = 10;
    checkIt = false;
    isTimeOver = false;
    isGamePaused = false;
}

// Returns at once; the started routine only waits, and nothing follows the wait.
void TimeController::Delay(float t) {
    StartCoroutine(WaitScaled(t));
}
