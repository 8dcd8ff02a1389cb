/*
 * Works out the wait for the next free spin from the wall clock, so time spent outside the game
 * counts too. OnEnable calls ResetTime, which sets the cooldown length and loads or creates the
 * stamp; Update then runs Tick, which recomputes the rest and refreshes the label and the wheel's
 * spin button. Once nothing is left, ActivateFreeSpin unlocks the button and disables this
 * component. The cooldown length is static and so shared by all instances.
 */
#include "game/wheel/TimerForSpin.h"

#include <cstdio>
#include <exception>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/wheel/FortuneWheel.h"
#include "platform/services/RewardCalendar.h"

PATROL_REFLECT(TimerForSpin) {
    type.field("timerText", &TimerForSpin::timerText);
    type.field("time", &TimerForSpin::time);
    // Exposed as a plain number of seconds; setting it drops any fraction.
    type.staticProperty(
        "nextFreeTurn", [] { return static_cast<double>(TimerForSpin::nextFreeTurn.count()); },
        [](double seconds) { TimerForSpin::nextFreeTurn = std::chrono::seconds(static_cast<long long>(seconds)); });
    type.readonly("remainingTime", &TimerForSpin::RemainingSeconds);
    type.readonly("timeStamp", &TimerForSpin::TimeStampText);
    type.staticReadonly("TIMER_KEY", [] { return std::string(TimerForSpin::TIMER_KEY); });
    type.method("ResetTime", &TimerForSpin::ResetTime);
    type.method("ActivateFreeSpin", &TimerForSpin::ActivateFreeSpin);
    type.method("StartCooldown", &TimerForSpin::StartCooldown);
}

namespace {

// Truncates, so 1.9 counts as 1.
std::chrono::seconds Whole(float value) {
    return std::chrono::seconds(static_cast<long long>(value));
}

// Drops the fraction of a second, which the stored text cannot hold, so the stamp in memory equals
// the one read back later.
TimerForSpin::WallTime ToSeconds(TimerForSpin::WallTime t) {
    return std::chrono::floor<std::chrono::seconds>(t);
}

}  // namespace

TimerForSpin::WallTime TimerForSpin::Now() const {
    return clock_ ? clock_() : std::chrono::system_clock::now();
}

// Without a wheel instance this is false, and OnEnable, Update and OnApplicationPause then do
// nothing.
bool TimerForSpin::TimedTurn() const {
    const FortuneWheel* wheel = FortuneWheel::Instance();
    return wheel && wheel->timedTurn;
}

void TimerForSpin::OnEnable() {
    if (TimedTurn()) ResetTime();
}

void TimerForSpin::ResetTime() {
    // A `time` of (1, 30, 15) gives 3600 + 1800 + 15 = 5415 seconds.
    nextFreeTurn =
        std::chrono::hours(Whole(time.x).count()) + std::chrono::minutes(Whole(time.y).count()) + Whole(time.z);
    const std::string key(TIMER_KEY);
    if (!engine::Prefs::HasKey(key)) {
        // The first cooldown starts now; unstored, every visit would restart it.
        timeStamp = ToSeconds(Now());
        if (TimedTurn()) StoreStamp();
    } else {
        timeStamp = services::ParseLocalDateTime(engine::Prefs::GetString(key, ""));
    }
    remainingTime = Remaining();
}

std::chrono::seconds TimerForSpin::Remaining() const {
    // The negated cooldown, such as -60 for one minute, is never above zero, so Tick releases the
    // spin.
    if (!timeStamp) return -nextFreeTurn;  // the stamp did not read: long past
    // The elapsed time is cut to whole seconds: after 59.9 s of a 60 s cooldown 59 are counted and
    // 1 remains, so the spin is not released early.
    return nextFreeTurn - std::chrono::duration_cast<std::chrono::seconds>(Now() - *timeStamp);
}

double TimerForSpin::RemainingSeconds() const {
    return static_cast<double>(remainingTime.count());
}

std::string TimerForSpin::TimeStampText() const {
    return timeStamp ? services::FormatLocalDateTime(*timeStamp) : std::string();
}

double TimerForSpin::RemainingMinutes() const {
    // Dividing by 60.0 keeps the fraction, so a single remaining second still counts as more than
    // 0 minutes in Tick.
    return static_cast<double>(remainingTime.count()) / 60.0;
}

void TimerForSpin::Update() {
    if (!TimedTurn()) return;
    try {
        Tick();
    } catch (const std::exception& error) {
        // A failing tick gives the player the spin instead of leaving the button locked. As this
        // also disables the component, the same error is not logged again on every frame.
        ActivateFreeSpin();
        engine::Debug::LogError(error.what());
    }
}

void TimerForSpin::Tick() {
    remainingTime = Remaining();
    const long long total = remainingTime.count();
    // Only the displayed value is held at zero; the decision below uses the real remainder.
    const long long shown = total > 0 ? total : 0;
    char text[64];
    // 3725 seconds reads 1:02:05. Hours are not wrapped at 24.
    std::snprintf(text, sizeof text, "Next Free Spin: %lld:%02lld:%02lld", shown / 3600, shown / 60 % 60, shown % 60);
    if (timerText) timerText->SetText(text);
    FortuneWheel* wheel = FortuneWheel::Instance();
    if (RemainingMinutes() > 0) {
        if (wheel && wheel->spinButton) wheel->spinButton->SetInteractable(false);
    } else {
        // Comes after the countdown text is set, because it replaces that text with its own.
        ActivateFreeSpin();
    }
}

void TimerForSpin::ActivateFreeSpin() {
    timeStamp = ToSeconds(Now());
    if (FortuneWheel* wheel = FortuneWheel::Instance())
        if (wheel->spinButton) wheel->spinButton->SetInteractable(true);
    if (timerText) timerText->SetText("Spin And Win");
    SetEnabled(false);
}

void TimerForSpin::StartCooldown() {
    timeStamp = ToSeconds(Now());
    remainingTime = nextFreeTurn;
    // Stored at once because the next OnEnable rereads the stamp through ResetTime and must find
    // this cooldown there.
    StoreStamp();
}

void TimerForSpin::OnApplicationPause(bool paused) {
    if (paused && TimedTurn()) StoreStamp();
}

void TimerForSpin::StoreStamp() {
    // With no readable stamp there is nothing to write, and the stored text stays as it is.
    if (!timeStamp) return;
    engine::Prefs::SetString(std::string(TIMER_KEY), services::FormatLocalDateTime(*timeStamp));
    engine::Prefs::Save();
}
