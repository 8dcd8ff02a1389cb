#pragma once
// The mission timer of the gameplay scene: it takes its limit from the game
// mode and level number, counts down in scaled time, turns red for the last
// 15 s, can be extended by 60 or 120 s, and fails the level once the time
// runs out. Free mode does not count down. A completed level stops it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
class Text;
}

class TimeController : public engine::Behaviour {
    PATROL_OBJECT(TimeController, engine::Behaviour);

    using TimeOver = std::function<void()>;

    static inline engine::Ref<TimeController> Instance;  // the timer that woke last
    static inline bool isTimeOver = false;               // the time-up step has run
    static inline bool isGamePaused = false;             // halts the countdown
    static inline bool isAttackMode = false;             // 10 s of the limit have elapsed
    static inline TimeOver OnTimeOver;                   // never raised: a time-up goes to ShowFail

    static constexpr float kWarningSeconds = 15;
    static constexpr float kAttackAfterSeconds = 10;

    engine::Ref<engine::Text> timecounterText;
    engine::Ref<engine::Text> TimeUptext;
    engine::Ref<engine::Text> timeOnLevelComplete;
    std::vector<int> timeToCompleteLevels;  // seconds per challenge level, level 1 first
    bool isTimerOn = false;
    int timeForFreeCoin = 0;
    int timeformission = 0;
    engine::Ref<engine::GameObject> getTimeButton;
    engine::Ref<engine::GameObject> TimerObject;
    bool StartTimer = true;
    float totalTime = 0;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void UpdateTimer(float time);
    void StopTimer();
    void TimeReward();
    void TimeReward60Sec();
    void starton_failtime();
    std::string FormatTime(float time);
    void Delay(float t);

    float secondsLeft() const { return timeToCompleteLevel; }

private:
    float LevelLimit() const;
    void CountDown();
    void TimeUp();
    void AddTime(float seconds);
    void ShowTime();

    float timeToCompleteLevel = 0;
    bool checkIt = false;
    bool isplayerwarning = false;
    bool isrewardAlready = false;
    int remainder = 0;
    int Remainder = 0;
    int DivisionValue = 60;
    int intTime = 0, minuts = 0, seconds = 0;
    float fraction = 0;
    std::string timeText;
    engine::Color newcolor{1, 1, 1, 1};
    bool missionMode_ = false;
    int shownMillis_ = -1;  // the display is rebuilt only when it changes
};
