/*
 * Decides whether today's reward can be claimed, records claims in the preference store and paints
 * the panel. Each question goes through StateAt, which reads the store afresh and compares local
 * dates, so no cycle state is cached in the component. Both claim buttons pass through Grant,
 * which writes the keys, updates the coin amount, refreshes the panel and only then raises
 * onClaim. Update repaints an open panel once a second, which also carries it over midnight.
 */
#include "platform/services/DailyRewards.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/services/RewardCalendar.h"

namespace services {
namespace {

using engine::Prefs;

constexpr const char* kLastRewardTime = "LastRewardTime";
constexpr const char* kLastReward = "LastReward";
constexpr const char* kTimedRewardsTime = "TimedRewardsTime";

constexpr engine::Color kTileColor{0.20f, 0.24f, 0.34f, 1};
constexpr engine::Color kClaimedColor{0.18f, 0.45f, 0.28f, 1};
constexpr engine::Color kTodayColor{0.95f, 0.72f, 0.15f, 1};
constexpr engine::Color kClaimedTodayColor{0.30f, 0.80f, 0.40f, 1};

// A missing key and an unreadable text both give no date, so damaged data is treated like a store
// without a claim. Only the date is kept: claims at 23:50 and 00:10 fall on different days.
std::optional<std::chrono::year_month_day> LastClaimDate() {
    if (!Prefs::HasKey(kLastRewardTime)) return std::nullopt;
    const auto time = ParseLocalDateTime(Prefs::GetString(kLastRewardTime));
    if (!time) return std::nullopt;
    return LocalDate(*time);
}

CycleState StateAt(std::chrono::system_clock::time_point now) {
    return EvaluateCycle(LastClaimDate(), Prefs::GetInt(kLastReward, 0), LocalDate(now));
}

}  // namespace

// The method names are also what the panel's buttons bind to ("Claim", "ClaimDouble",
// "ClosePanel"), so a rename here must be matched there.
PATROL_REFLECT(DailyRewards) {
    type.field("rewardCoins", &DailyRewards::rewardCoins);
    type.field("rewardLabels", &DailyRewards::rewardLabels);
    type.field("openFlagKey", &DailyRewards::openFlagKey);
    type.field("panel", &DailyRewards::panel);
    type.field("dayTiles", &DailyRewards::dayTiles);
    type.field("dayRewardTexts", &DailyRewards::dayRewardTexts);
    type.field("claimButton", &DailyRewards::claimButton);
    type.field("doubleClaimButton", &DailyRewards::doubleClaimButton);
    type.field("statusText", &DailyRewards::statusText);
    type.readonly("isRewardAvailable", &DailyRewards::IsRewardAvailable);
    type.readonly("currentDay", &DailyRewards::currentDay);
    type.readonly("lastClaimAmount", &DailyRewards::lastClaimAmount);
    type.readonly("isPanelOpen", &DailyRewards::isPanelOpen);
    type.method("Claim", &DailyRewards::Claim);
    type.method("ClaimDouble", &DailyRewards::ClaimDouble);
    type.method("OpenPanel", &DailyRewards::OpenPanel);
    type.method("ClosePanel", &DailyRewards::ClosePanel);
    type.method("TakeDoubleAmount", &DailyRewards::TakeDoubleAmount);
}

void DailyRewards::SetClock(WallClock clock) {
    clock_ = std::move(clock);
    // Forces the next Update of an open panel to repaint, even if the new clock reads the same
    // second as the old one.
    shownSecond_ = -1;
}

std::chrono::system_clock::time_point DailyRewards::Now() const {
    return clock_ ? clock_() : std::chrono::system_clock::now();
}

bool DailyRewards::IsRewardAvailable() const {
    return StateAt(Now()).available;
}

int DailyRewards::currentDay() const {
    return StateAt(Now()).day;
}

int DailyRewards::TakeDoubleAmount() {
    // The flag starts out true, so a call before any claim gives 0. After a day 3 claim with the
    // default table the first call gives 5000 and the next 0.
    if (doubleTaken_) return 0;
    doubleTaken_ = true;
    return lastClaimAmount_;
}

int DailyRewards::RewardCoins(int day) const {
    // Days count from 1 and the table from 0. A day outside the table is worth 0 coins, so a table
    // that is too short loses coins but is never read past its end.
    if (day < 1 || static_cast<size_t>(day) > rewardCoins.size()) return 0;
    return rewardCoins[static_cast<size_t>(day - 1)];
}

void DailyRewards::Awake() {
    if (rewardCoins.size() != kDailyRewardDays)
        engine::Debug::LogError("DailyRewards '" + gameObject().path() + "': rewardCoins has " +
                                std::to_string(rewardCoins.size()) + " entries, a cycle needs 7");
    if (Prefs::HasKey(kLastRewardTime) && !ParseLocalDateTime(Prefs::GetString(kLastRewardTime)))
        engine::Debug::LogWarning("DailyRewards: LastRewardTime '" + Prefs::GetString(kLastRewardTime) +
                                  "' is not a date-time; the cycle starts again at day 1");
}

void DailyRewards::Start() {
    if (!openFlagKey.empty() && Prefs::GetInt(openFlagKey, 0) == 1) {
        // The flag is used up even when nothing can be claimed, so it opens the panel at most once
        // each time it is set.
        Prefs::SetInt(openFlagKey, 0);
        if (IsRewardAvailable()) OpenPanel();
    }
    Refresh();
}

void DailyRewards::Update() {
    if (!isPanelOpen()) return;
    const auto second = std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
    if (second == shownSecond_) return;
    // Once a second: the countdown moves, and at midnight the next day opens.
    shownSecond_ = second;
    Refresh();
}

bool DailyRewards::Grant() {
    // One reading of the clock serves the whole claim, so the day granted and both stored times
    // agree even if midnight passes meanwhile.
    const auto now = Now();
    const CycleState state = StateAt(now);
    if (!state.available) {
        engine::Debug::LogWarning("DailyRewards: the reward of day " + std::to_string(state.day) +
                                  " is already claimed today");
        return false;
    }
    // The keys go first: a listener that asks the component sees the claim made.
    Prefs::SetString(kLastRewardTime, FormatLocalDateTime(now));
    Prefs::SetInt(kLastReward, state.day);
    Prefs::SetString(kTimedRewardsTime, FormatLocalDateTime(StartOfNextLocalDay(now)));
    // Set before onClaim is raised, so a listener can already call TakeDoubleAmount and get this
    // claim's coins. Clearing the flag makes the amount available once more.
    lastClaimAmount_ = RewardCoins(state.day);
    doubleTaken_ = false;
    Refresh();
    onClaim.Invoke(state.day);
    return true;
}

void DailyRewards::Claim() {
    // A refused claim leaves the panel open. On success the onClaim listeners have already run
    // when it closes.
    if (Grant()) ClosePanel();
}

void DailyRewards::ClaimDouble() {
    // onClaim comes first, from inside Grant, then onDoubleClaim. The panel stays open, now
    // showing the claimed state.
    if (Grant()) onDoubleClaim.Invoke();
}

void DailyRewards::OpenPanel() {
    if (panel) panel->SetActive(true);
    shownSecond_ = -1;
    Refresh();
}

void DailyRewards::ClosePanel() {
    if (panel) panel->SetActive(false);
}

bool DailyRewards::isPanelOpen() const {
    // Looks at the whole hierarchy, so a panel under a hidden parent counts as closed and Update
    // skips its work.
    return panel && panel->activeInHierarchy();
}

void DailyRewards::Refresh() {
    const auto now = Now();
    const CycleState state = StateAt(now);
    for (size_t i = 0; i < dayTiles.size(); ++i) {
        engine::Image* tile = dayTiles[i].get();
        if (!tile) continue;
        const int day = static_cast<int>(i) + 1;
        engine::Color color = kTileColor;
        // With day 3 as the current day, tiles 1 and 2 are painted claimed, 4 to 7 plain, and tile
        // 3 depends on whether its reward is still waiting.
        if (day == state.day)
            color = state.available ? kTodayColor : kClaimedTodayColor;
        else if (day < state.day)
            color = kClaimedColor;
        tile->SetColor(color);
    }
    // Stops at the shorter list, so surplus texts keep what the builder gave them.
    for (size_t i = 0; i < dayRewardTexts.size() && i < rewardLabels.size(); ++i)
        if (engine::Text* text = dayRewardTexts[i].get()) text->SetText(rewardLabels[i]);
    if (claimButton) claimButton->SetInteractable(state.available);
    // A prize that is not coins (day 7's car) has nothing to double.
    if (doubleClaimButton) doubleClaimButton->gameObject().SetActive(state.available && RewardCoins(state.day) > 0);
    if (!statusText) return;
    if (state.available) {
        statusText->SetText("Day " + std::to_string(state.day) + " reward ready");
        return;
    }
    // Whole seconds, rounded down: 18729 left gives 5 hours, 312 % 60 = 12 minutes and 9 seconds,
    // shown as 05:12:09.
    const long long left = std::chrono::duration_cast<std::chrono::seconds>(StartOfNextLocalDay(now) - now).count();
    char text[48];
    std::snprintf(text, sizeof text, "Next reward in %02lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
    statusText->SetText(text);
}

}  // namespace services
