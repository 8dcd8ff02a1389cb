#pragma once
// The daily-rewards component: a seven-day cycle of rewards, one claim per
// local calendar day.
//
//     services::DailyRewards& rewards = services::BuildDailyRewardsPanel(world, &canvas.transform());
//     auto token = rewards.onClaim.Add([](int day) { /* grant day's reward */ });
//     rewards.onClaim.Remove(token);
//
// Claiming on the day after the last claim moves on to the next day of the
// cycle (day 7 is followed by day 1); missing a day starts again at day 1. The
// component keeps its own keys in the preference store and reads them on
// every question, so two components (or two runs) over one store agree:
//   "LastRewardTime"    text, local date-time of the last claim ("2024-05-01 09:30:00")
//   "LastReward"        int, the day (1..7) of the last claim
//   "TimedRewardsTime"  text, local date-time at which the next claim becomes possible
//
// The component does not grant anything itself: onClaim carries the day and
// the game grants it. The double button claims as well and then raises
// onDoubleClaim, for the game to offer its rewarded advert; the game doubles
// with TakeDoubleAmount() (the coins of the claim just made, handed out once).
//
// Opening: on its first frame, when the store holds 1 under `openFlagKey`
// ("ComeSplash": the menu is reached from the splash) the component writes 0
// back and opens its panel if a reward can be claimed today.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "platform/services/Signal.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace services {

inline constexpr int kDailyRewardDays = 7;

class DailyRewards : public engine::Behaviour {
    PATROL_OBJECT(DailyRewards, engine::Behaviour);

    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    // What each day gives: coins (0 for a prize that is not coins) and the tile's label.
    std::vector<int> rewardCoins{1000, 2000, 5000, 10000, 15000, 25000, 0};
    std::vector<std::string> rewardLabels{"1000", "2000", "5000", "10000", "15000", "25000", "Police car"};
    std::string openFlagKey = "ComeSplash";

    // The panel, set by the scene (BuildDailyRewardsPanel wires them).
    engine::Ref<engine::GameObject> panel;
    std::vector<engine::Ref<engine::Image>> dayTiles;       // one per day, coloured by state
    std::vector<engine::Ref<engine::Text>> dayRewardTexts;  // one per day, from rewardLabels
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> doubleClaimButton;
    engine::Ref<engine::Text> statusText;  // "Day 3 reward ready" / "Next reward in 05:12:09"

    Signal<int> onClaim;     // the day (1..7) just claimed
    Signal<> onDoubleClaim;  // after a claim through the double button

    // The wall clock the calendar follows; the system clock unless set (tests).
    void SetClock(WallClock clock);
    std::chrono::system_clock::time_point Now() const;

    bool IsRewardAvailable() const;
    // The day a claim now gives or, once today's is claimed, the day claimed today.
    int currentDay() const;
    // Coins of the last claim made through this component; 0 before any.
    int lastClaimAmount() const { return lastClaimAmount_; }
    // The coins of the last claim, once per claim (then 0): the double's amount.
    int TakeDoubleAmount();

    // Scene buttons.
    void Claim();
    void ClaimDouble();
    void OpenPanel();
    void ClosePanel();
    bool isPanelOpen() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool Grant();
    void Refresh();
    int RewardCoins(int day) const;

    WallClock clock_;
    int lastClaimAmount_ = 0;
    bool doubleTaken_ = true;
    long long shownSecond_ = -1;
};

// The panel "DailyRewards/Panel" under `canvas` (hidden until opened): a title,
// seven day tiles with each day's reward, the claim, double-claim and close
// buttons, and the status line. Call inside the scene builder.
DailyRewards& BuildDailyRewardsPanel(engine::World& world, engine::Transform* canvas);

}  // namespace services
