// Data_KT::RewardedAdWatched: what each reward kind (Data_KT::AdType) grants.
//
// Kinds whose target belongs to another screen call it by class and operation
// name (SceneTargets.h). A target that is not in the running scenes makes the
// kind do nothing but write one line naming the kind and the target, where a
// direct call would have failed on the missing object.

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/boot/Data_KT.h"
#include "game/boot/MoneyCounterAdd.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneTargets.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/services/DailyRewards.h"

namespace {

constexpr const char* kHud = "UiManagerObject_CV";
constexpr const char* kVehicleSelection = "PlayerSelection_KT";
constexpr const char* kLevelSelection = "LevelSelection_KT";
constexpr const char* kSpinManager = "SpiningManager";
// The on-screen driving controls, which keep the nitro state beside the HUD.
constexpr const char* kNitroControls = "MobileControls";

struct SceneReward {
    int kind;
    const char* target;
    const char* operation;
    const char* placement;  // null: nothing reported
};

// Kinds that are one operation of another screen's object, then the report.
constexpr SceneReward kSceneRewards[] = {
    {4, kHud, "FullTankWithVideo", nullptr},         {5, kVehicleSelection, "TestDrive", "Get_TestDrive"},
    {6, "StoreScript", "WatchStatus", nullptr},      {7, kHud, "Next", "Get_NextDrive"},
    {8, kHud, "trepleReward", "Get_3X_Coins"},       {9, "Payercusmaizationui", "onpencusmIapPanel", "Get_500_Coins"},
    {10, kHud, "fourReward", "Get_4X_Coins"},        {15, kHud, "fiveReward", "Get_5X_Coins"},
    {18, "FortuneWheel", "AddSpins", "Get_Spin"},    {19, "FortuneWheel", "GiveDoubleReward", "Get_Double_Coins"},
    {23, kHud, "sixReward", "Get_6X_Coins"},         {24, kHud, "DoubleReward", "Get_2X_Coins"},
    {25, "LevelManager_CV", "RepairNow", "Repaire"},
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
        if (boot::CallOnSceneObject(Who(kind), r.target, r.operation) && r.placement) Report(r.placement);
        return true;
    }
    return false;
}

// Kinds 20 to 22: the flag is the reward; the level-selection screen, when it
// is up, redraws its mode buttons.
void UnlockMode(void (*setFlag)(int)) {
    setFlag(1);
    if (boot::FindSceneComponent(kLevelSelection, false))
        boot::CallOnSceneObject(Who(Data_KT::AdType), kLevelSelection, "unlockMode", false);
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
    // Handed out once per claim, so a second completed advert cannot double it again.
    const int amount = rewards->TakeDoubleAmount();
    rewards->ClosePanel();
    if (amount == 0) {
        engine::Debug::LogWarning(Who(14) + ": no daily reward claim left to double");
        return;
    }
    AddCoins(amount);
    Report("Get_2X_Coins");
}

void RefillNitro() {
    if (!boot::FindSceneComponent(kHud, true)) {
        engine::Debug::LogWarning(Who(17) + ": no " + std::string(kHud) + " in the scene, nothing done");
        return;
    }
    boot::CallOnSceneObject(Who(17), kHud, "OnAnyPannelAppear");
    PrefsManager::SetNosCounter(2);
    // The charges are stored whatever happens next; controls missing from the
    // scene read them when they start.
    boot::CallOnSceneObject(Who(17), kNitroControls, "RefillNitro");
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
            if (boot::FindSceneComponent(kSpinManager, false) &&
                boot::CallOnSceneObject(Who(1), kSpinManager, "SpinNow", false))
                Report("Get_Spin_Coins");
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
            boot::CallOnSceneObject(Who(16), kVehicleSelection, "OffNoCash");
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
