/*
 * Judges the player's car by its speed at the moment it enters a trigger. OnTriggerEnter reads the
 * dashboard once and hands over either to Reward, which waits before it pays, or to TooSlow, which
 * shows a message and schedules its removal.
 */
#include "game/gameplay/SpeedChecker.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/GameplayServices.h"
#include "game/gameplay/IncidentTargets.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "platform/vehicle/VehicleDashboard.h"

PATROL_REFLECT(SpeedChecker) {
    type.method("offPAnel", &SpeedChecker::offPAnel);
}

namespace {

// A missing level manager, dashboard canvas or dashboard reads as 0, so the gate then takes the
// too-slow branch.
float DashboardSpeed() {
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    if (!manager || !manager->dashboardCanvas) return 0;
    auto* dashboard = manager->dashboardCanvas->GetComponent<vehicle::VehicleDashboard>();
    return dashboard ? dashboard->KMH : 0;
}

// At least two digits: "07 TO SLOW".
std::string TooSlowText(float kmh) {
    std::string digits = std::to_string(std::lround(kmh));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return digits + " TO SLOW";
}

}  // namespace

void SpeedChecker::OnTriggerEnter(engine::Collider& other) {
    if (!gameplay::IsPlayerCar(other)) return;
    const float kmh = DashboardSpeed();
    if (kmh >= kRewardSpeed)
        Reward();
    else
        TooSlow(kmh);
}

engine::Task SpeedChecker::Reward() {
    // The HUD and level manager are looked up after this wait, so no pointer is held across it.
    // The coins are stored even when there is no panel or coin bar to show them.
    co_await engine::Delay{kRewardDelayMilliseconds};
    UiManagerObject_CV* hud = UiManagerObject_CV::instance.get();
    if (hud) boot::SetActive(hud->RewadPanel, true);
    const int balance = PrefsManager::GetCoinsValue() + kRewardCoins;
    PrefsManager::SetCoinsValue(balance);
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    if (manager && manager->coinBar)
        if (auto* label = manager->coinBar->GetComponentInChildren<engine::Text>(true))
            label->SetText(std::to_string(balance));
    engine::Time::SetTimeScale(kSlowMotion);
}

void SpeedChecker::TooSlow(float kmh) {
    UiManagerObject_CV* hud = UiManagerObject_CV::instance.get();
    if (!gameplay::CarAtHand() || !hud) return;
    if (hud->SpeedText) hud->SpeedText->SetText(TooSlowText(kmh));
    boot::SetActive(hud->ToslowPenel, true);
    // The string has to match the name registered above for offPAnel.
    Invoke("offPAnel", kTooSlowSeconds);
}

void SpeedChecker::offPAnel() {
    if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get()) boot::SetActive(hud->ToslowPenel, false);
}
