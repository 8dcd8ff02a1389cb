// Data_KT::RewardedAdWatched: what each reward kind (Data_KT::AdType) grants.
//
// Kinds aimed at another screen reach it through its receiver interface
// (RewardReceivers.h). A receiver that is not in the running scenes makes the
// kind do nothing but write one line naming the kind and the receiver, where a
// direct call would have failed on the missing object.

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/boot/Data_KT.h"
#include "game/boot/MoneyCounterAdd.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/RewardReceivers.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/services/DailyRewards.h"

namespace {

using boot::HudRewards;

template <auto operation>
bool Call(std::string_view who, std::string_view name) {
    return boot::Deliver(who, operation, name);
}

struct SceneReward {
    int kind;
    bool (*grant)(std::string_view who, std::string_view operation);
    const char* operation;  // as the receiver registers it, for the log
    const char* placement;  // null: nothing reported
};

// Kinds that are one operation of another screen, then the report.
constexpr SceneReward kSceneRewards[] = {
    {4, &Call<&HudRewards::FullTankWithVideo>, "FullTankWithVideo", nullptr},
    {5, &Call<&boot::VehicleSelectionRewards::TestDrive>, "TestDrive", "Get_TestDrive"},
    {6, &Call<&boot::StoreRewards::WatchStatus>, "WatchStatus", nullptr},
    {7, &Call<&HudRewards::Next>, "Next", "Get_NextDrive"},
    {8, &Call<&HudRewards::trepleReward>, "trepleReward", "Get_3X_Coins"},
    {9, &Call<&boot::CustomisationRewards::onpencusmIapPanel>, "onpencusmIapPanel", "Get_500_Coins"},
    {10, &Call<&HudRewards::fourReward>, "fourReward", "Get_4X_Coins"},
    {15, &Call<&HudRewards::fiveReward>, "fiveReward", "Get_5X_Coins"},
    {18, &Call<&boot::WheelRewards::AddSpins>, "AddSpins", "Get_Spin"},
    {19, &Call<&boot::WheelRewards::GiveDoubleReward>, "GiveDoubleReward", "Get_Double_Coins"},
    {23, &Call<&HudRewards::sixReward>, "sixReward", "Get_6X_Coins"},
    {24, &Call<&HudRewards::DoubleReward>, "DoubleReward", "Get_2X_Coins"},
    {25, &Call<&boot::RepairReward::RepairNow>, "RepairNow", "Repaire"},
};

std::string Who(int kind) {
    return "Reward kind " + std::to_string(kind);
}

void AddCoins(int coins) {
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + coins);
}

void Report(const char* placement) {
    engine::World* world = engine::World::Current();
    if (!world) return;
    analytics::AnalyticsServices::Of(*world).playerStats().AddAdEvent(
        analytics::AdAction::RewardReceived, analytics::AdType::RewardedVideo, "Admob", placement);
}

bool GrantSceneReward(int kind) {
    for (const SceneReward& r : kSceneRewards) {
        if (r.kind != kind) continue;
        if (r.grant(Who(kind), r.operation) && r.placement) Report(r.placement);
        return true;
    }
    return false;
}

// Kinds 20 to 22: the flag is the reward; the level-selection screen, when it
// is up, redraws its mode buttons.
void UnlockMode(void (*setFlag)(int)) {
    setFlag(1);
    if (auto* screen = boot::FindReceiver<boot::LevelSelectionRewards>(true)) screen->unlockMode();
    Report("Get_Unlockmode");
}

void DoubleTheResult() {
    MoneyCounterAdd* counter = engine::FindObjectOfType<MoneyCounterAdd>();
    if (!counter) {
        engine::Debug::LogWarning(Who(3) + ": no MoneyCounterAdd in the scene, nothing done");
        return;
    }
    counter->DoubleReward();
    Report("Get_2X_Coins");
}

void DoubleTheDailyReward() {
    auto* rewards = engine::FindObjectOfType<services::DailyRewards>(true);
    if (!rewards) {
        engine::Debug::LogWarning(Who(14) + ": no DailyRewards in the scene, nothing done");
        return;
    }
    // The claim as the component recorded it: like every kind, a later
    // completed advert without a new request grants it again.
    const int amount = rewards->lastClaimAmount();
    rewards->ClosePanel();
    if (amount == 0) {
        engine::Debug::LogWarning(Who(14) + ": no daily reward claimed in this run, nothing to double");
        return;
    }
    AddCoins(amount);
    Report("Get_2X_Coins");
}

void RefillNitro() {
    auto* hud = boot::FindReceiver<HudRewards>();
    if (!hud) {
        engine::Debug::LogWarning(Who(17) + ": no " + std::string(HudRewards::kImplementedBy) +
                                  " in the scene, nothing done");
        return;
    }
    hud->OnAnyPannelAppear();
    PrefsManager::SetNosCounter(2);
    // The charges are stored whatever happens next; controls missing from the
    // scene read them when they start.
    boot::Deliver(Who(17), &boot::NitroRefillReward::RefillNitro, "RefillNitro");
    Report("Fill_Nos_With_Video");
}

}  // namespace

void Data_KT::RewardedAdWatched() {
    engine::Debug::Log("Reward Received");
    const int kind = AdType;
    if (GrantSceneReward(kind)) return;
    switch (kind) {
        case 0:
            AddCoins(500);
            Report("Get_500_Coins");
            break;
        case 1:
            if (auto* spinner = boot::FindReceiver<boot::CoinSpinReward>(true)) {
                spinner->SpinNow();
                Report("Get_Spin_Coins");
            }
            break;
        case 2:
            AddCoins(1000);
            Report("Get_1000_Coins");
            break;
        case 3:
            DoubleTheResult();
            break;
        case 14:
            DoubleTheDailyReward();
            break;
        case 16:
            AddCoins(500);
            Report("Get_500_Coins");
            boot::Deliver(Who(16), &boot::VehicleSelectionRewards::OffNoCash, "OffNoCash");
            break;
        case 17:
            RefillNitro();
            break;
        case 20:
            UnlockMode(&PrefsManager::SetFreeModeLocked);
            break;
        case 21:
            UnlockMode(&PrefsManager::SetDinoModeLocked);
            break;
        case 22:
            UnlockMode(&PrefsManager::SetChaseModeLocked);
            break;
        default:
            break;  // 11 to 13 and anything outside the table grant nothing
    }
}
