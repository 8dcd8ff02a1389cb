/*
 * Tests the timed free spin: how the stamp under TIMER_KEY decides whether the spin is due, and
 * when that stamp is written. The harness supplies the time through its `now` member, so a test
 * moves the clock by changing it and then steps a frame for the timer to notice. The cooldown in
 * these tests is 30 minutes. A restart is played by a second harness that is given the first one's
 * stamp.
 */
#include <gtest/gtest.h>

#include "WheelHarness.h"
#include "engine/prefs/Prefs.h"
#include "platform/services/RewardCalendar.h"

namespace wheel_test {
namespace {

using engine::Prefs;
using std::chrono::minutes;

// Leaves the timed spin as the one kind on offer, so a click that spins the wheel must have used
// it.
WheelSetup TimedOnly() {
    return {.timedTurn = true, .availableTurn = false, .coinsTurn = false};
}

TEST(TimerForSpin, CountsTheCooldownDownFromTheStoredStampAndThenOffersTheFreeSpin) {
    WheelHarness h(TimedOnly());
    // The stamp marks the start of the cooldown, not its end: 10 of the 30 minutes have passed, so
    // 20 remain.
    Prefs::SetString("TIMER_KEY", services::FormatLocalDateTime(h.now - minutes(10)));
    h.Build();
    h.tw.Step();
    EXPECT_EQ(h.timerText->text(), "Next Free Spin: 0:20:00");
    EXPECT_FALSE(h.spinButton->interactable());
    h.wheel->onClickSpinNow();
    EXPECT_FALSE(h.wheel->spinning) << "not yet due";

    h.now += minutes(20);
    h.tw.Step();
    EXPECT_EQ(h.timerText->text(), "Spin And Win");
    EXPECT_TRUE(h.spinButton->interactable());
    // Once the spin is due there is nothing left to count, and the timer switches itself off.
    EXPECT_FALSE(h.timer->enabled());
    h.wheel->onClickSpinNow();
    EXPECT_TRUE(h.wheel->spinning);
}

TEST(TimerForSpin, AnUnreadableStampMakesTheFreeSpinDueAtOnce) {
    // Covers plain words as well as a well-formed date that the calendar does not have, 30
    // February. Neither may lock the player out.
    for (const char* stamp : {"yesterday", "2024-02-30 10:00:00", ""}) {
        SCOPED_TRACE(stamp);
        WheelHarness h(TimedOnly());
        Prefs::SetString("TIMER_KEY", stamp);
        h.Build();
        h.tw.Step();
        EXPECT_EQ(h.timerText->text(), "Spin And Win");
        h.wheel->onClickSpinNow();
        EXPECT_TRUE(h.wheel->spinning);
    }
}

// The stamp is stored the moment a free spin is taken, so a crash right after
// cannot hand out another.
TEST(TimerForSpin, TakingTheFreeSpinStoresItsCooldownAtOnceAndItReadsBackExactly) {
    WheelHarness h(TimedOnly());
    // Puts the time off the whole second, so the round trip below is also tried on a time with a
    // fraction.
    h.now += std::chrono::milliseconds(700);
    // An unreadable stamp is the short way to a free spin that is due at once.
    Prefs::SetString("TIMER_KEY", "not a time");
    h.Build();
    h.tw.Step();
    h.wheel->onClickSpinNow();
    ASSERT_TRUE(h.wheel->spinning);
    const std::string stored = Prefs::GetString("TIMER_KEY", "");
    EXPECT_EQ(stored, services::FormatLocalDateTime(h.now));
    const auto read = services::ParseLocalDateTime(stored);
    ASSERT_TRUE(read);
    EXPECT_EQ(services::FormatLocalDateTime(*read), stored);

    WheelHarness restarted(TimedOnly());
    // One minute after the stamp, 29 of the 30 minutes are left, so the restarted game must refuse
    // the spin.
    restarted.now = h.now + minutes(1);
    Prefs::SetString("TIMER_KEY", stored);  // the restarted game's store
    restarted.Build();
    restarted.tw.Step();
    EXPECT_EQ(restarted.timerText->text(), "Next Free Spin: 0:29:00");
    restarted.wheel->onClickSpinNow();
    EXPECT_FALSE(restarted.wheel->spinning);
}

TEST(TimerForSpin, TheFirstCooldownIsStoredSoALaterVisitFindsTheFreeSpinDue) {
    WheelHarness first(TimedOnly());
    // A missing stamp is treated differently from an unreadable one: it starts a full cooldown and
    // stores the present time as its beginning. Without that store, each visit would start the 30
    // minutes afresh.
    Prefs::DeleteKey("TIMER_KEY");
    first.Build();
    first.tw.Step();
    EXPECT_EQ(first.timerText->text(), "Next Free Spin: 0:30:00");
    const std::string stored = Prefs::GetString("TIMER_KEY", "");
    EXPECT_EQ(stored, services::FormatLocalDateTime(first.now));

    WheelHarness later(TimedOnly());
    // 31 minutes is one past the cooldown, counted from the stamp of the first visit.
    later.now = first.now + minutes(31);
    Prefs::SetString("TIMER_KEY", stored);  // the restarted game's store
    later.Build();
    later.tw.Step();
    EXPECT_EQ(later.timerText->text(), "Spin And Win");
}

TEST(TimerForSpin, PausingStoresTheStampOnlyWhenTimedSpinsAreOffered) {
    for (bool timed : {true, false}) {
        WheelSetup setup = TimedOnly();
        setup.timedTurn = timed;
        WheelHarness h(setup);
        h.Build();
        // Deleted after Build, so that a key found later can only come from the pause call. The
        // call with false, a return to the game, must not write one.
        Prefs::DeleteKey("TIMER_KEY");
        h.timer->OnApplicationPause(false);
        EXPECT_FALSE(Prefs::HasKey("TIMER_KEY"));
        h.timer->OnApplicationPause(true);
        EXPECT_EQ(Prefs::HasKey("TIMER_KEY"), timed);
    }
}

}  // namespace
}  // namespace wheel_test
