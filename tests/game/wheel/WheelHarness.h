#pragma once
// A fortune wheel of 12 sectors with its pegs, lamps, timer, buttons and win
// panel, on the virtual clock, with a recording ads facade.

#include <chrono>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/wheel/FortuneWheel.h"
#include "game/wheel/TimerForSpin.h"
#include "support/TestWorld.h"
#include "support/ads/RecordingAds.h"

namespace wheel_test {

struct WheelSetup {
    std::vector<std::string> prizes = {"1000", "spin",       "2000",    "lost", "3000", "pan",
                                       "5000", "skateboard", "jackpot", "1000", "2000", "spin"};
    bool timedTurn = false, availableTurn = true, coinsTurn = true;
    int speedMultiplier = 3;
    int duration = 1;
    int lamps = 24;
    engine::Vector3 cooldown{0, 30, 0};
    bool withAds = true;
};

class WheelHarness {
public:
    explicit WheelHarness(const WheelSetup& setup = {});
    ~WheelHarness();

    testing_support::TestWorld tw;
    FortuneWheel* wheel = nullptr;
    TimerForSpin* timer = nullptr;
    testing_support::RecordingAds* ads = nullptr;
    engine::Button* spinButton = nullptr;
    engine::Text* timerText = nullptr;
    engine::Text* coinsText = nullptr;
    engine::Text* winText = nullptr;
    engine::GameObject* winPanel = nullptr;
    engine::GameObject* doubleButton = nullptr;
    engine::GameObject* tryAgainButton = nullptr;
    engine::GameObject* videoIcon = nullptr;
    TimerForSpin::WallTime now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());

    // Builds the wheel (wakes it); the store may be prepared before.
    void Build();
    // Seeds Random so the next spin stops on `target`.
    static void AimAt(int target);
    // Presses spin and runs frames until the win panel shows (false if it never does).
    bool SpinToPanel();
    std::string Prize() const { return wheel->SelectedPrize(); }

private:
    WheelSetup setup_;
};

}  // namespace wheel_test
