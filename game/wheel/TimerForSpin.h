#pragma once
// The fortune wheel's free-spin timer: counts the cooldown `time` down from the
// stamp stored under "TIMER_KEY" and makes the free spin available when it has
// run out. The stamp is written, and the store saved, when a cooldown starts
// and when the application is paused, so neither a crash nor a restart hands
// out a second free spin. It is stored as local "YYYY-MM-DD HH:MM:SS", which
// reads back to the same second; a text that does not read makes the free spin
// due at once.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/World.h"

namespace engine {
class Text;
}

class TimerForSpin : public engine::Behaviour {
    PATROL_OBJECT(TimerForSpin, engine::Behaviour);

    using WallTime = std::chrono::system_clock::time_point;
    using WallClock = std::function<WallTime()>;

    static constexpr std::string_view TIMER_KEY = "TIMER_KEY";

    engine::Ref<engine::Text> timerText;
    engine::Vector3 time{0, 1, 0};  // hours, minutes, seconds (whole numbers)
    static inline std::chrono::seconds nextFreeTurn = std::chrono::minutes(1);
    std::chrono::seconds remainingTime{0};
    // Start of the running cooldown; empty: long ago (an unreadable stamp).
    std::optional<WallTime> timeStamp;

    void ResetTime();
    void ActivateFreeSpin();
    // The timed free spin has been taken: its cooldown starts now and is stored.
    void StartCooldown();
    double RemainingMinutes() const;
    double RemainingSeconds() const;
    std::string TimeStampText() const;  // as stored; empty when unreadable

    // The wall clock; the system's unless set (tests).
    void SetClock(WallClock clock) { clock_ = std::move(clock); }
    WallTime Now() const;

    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void Tick();
    std::chrono::seconds Remaining() const;
    void StoreStamp();
    bool TimedTurn() const;
    WallClock clock_;
};
