// UiManagerObject_CV: adverts during play, the multiplier rewards, fuel and
// the speed-reward panel.

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/Interstitials.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/RewardedAdRequest.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/damgePart.h"
#include "platform/vehicle/VehicleController.h"

namespace {

// In seconds, as Invoke takes them; the advert break below is in milliseconds for engine::Delay.
constexpr float kErrorSeconds = 4;
constexpr int kAdvertBreakMilliseconds = 1000;

void AddCoins(int coins) {
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + coins);
}

}  // namespace

// --- Fuel --------------------------------------------------------------------------

void UiManagerObject_CV::FillFuelbar(float fillAmount) {
    // Takes a fraction of the tank, not litres: 1 is full, and 0 or less opens the out-of-fuel
    // panel even when no gauge is set. A later positive value does not close that panel; the two
    // refill methods do.
    if (fuelBar) fuelBar->SetFillAmount(fillAmount);
    if (fillAmount <= 0) boot::SetActive(OutOfFuel, true);
}

void UiManagerObject_CV::FillFuelTank() {
    const int balance = PrefsManager::GetCoinsValue();
    // The balance has to exceed the price: 1001 coins buy a tank and leave 1, while 1000 take the
    // error branch.
    if (balance <= kFuelRefillPrice) {
        boot::SetActive(error, true);
        Invoke("OffError", kErrorSeconds);
    } else {
        PrefsManager::SetCoinsValue(balance - kFuelRefillPrice);
        RefillDriversTank();
    }
    // Closed on both branches, so after a refusal the error panel stands alone until OffError
    // hides it four seconds later.
    boot::SetActive(OutOfFuel, false);
}

void UiManagerObject_CV::OffError() {
    boot::SetActive(error, false);
}

// The same refill as FillFuelTank, but with no balance check and no charge.
void UiManagerObject_CV::FullTankWithVideo() {
    RefillDriversTank();
    boot::SetActive(OutOfFuel, false);
}

void UiManagerObject_CV::RefillDriversTank() {
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    // The tank is filled in litres and the gauge as a fraction, so fuelCapacity must match what
    // the gauge treats as full. Without a current car only the gauge changes.
    if (vehicle::VehicleController* car = manager ? manager->CurrentCar() : nullptr) car->fuelTank = fuelCapacity;
    if (fuelBar) fuelBar->SetFillAmount(1);
}

// --- Panels of other parts -------------------------------------------------------------

void UiManagerObject_CV::nocashpaneloff() {
    boot::ShowInterstitial();
    // Damgeui and the level manager are set independently, so each is tested by itself and one
    // being unset does not stop the other's part from being cleared.
    if (Damgeui) boot::SetActive(Damgeui->repairepenel, false);
    if (LevelManager_CV* manager = LevelManager_CV::instace.get()) boot::SetActive(manager->PoliceCarAi, false);
    if (Damgeui) {
        if (Damgeui->policestars) Damgeui->policestars->SetFillAmount(0);
        boot::SetActive(Damgeui->Policelight, false);
    }
}

void UiManagerObject_CV::OnAnyPannelAppear() {
    engine::Debug::Log("Reset");
    OnPanelAppear.Invoke();
}

void UiManagerObject_CV::Giveup() {
    engine::Time::SetTimeScale(1);
    boot::SetActive(RewadPanel, false);
    // CoinEffect is only switched on here; boxoff and boxon are the pair that turns it off after a
    // delay.
    boot::SetActive(CoinEffect, true);
    boot::ShowInterstitial();
}

// --- Interstitials -----------------------------------------------------------------

void UiManagerObject_CV::showIntersisihal() {
    boot::ShowInterstitial();
}

void UiManagerObject_CV::showinter() {
    boot::LoadInterstitialUnlessPending();
    showInterAd();
}

void UiManagerObject_CV::showInterAd() {
    // The task is not awaited, so the caller carries on while the break runs.
    AdvertBreak();
}

engine::Task UiManagerObject_CV::AdvertBreak() {
    // The panel gives one second's notice before the advert is requested, and is hidden straight
    // after the request without waiting for a result.
    boot::SetActive(AdBrakepanel, true);
    co_await engine::Delay{kAdvertBreakMilliseconds};
    boot::ShowInterstitial();
    boot::SetActive(AdBrakepanel, false);
}

// Differs from LoadInter by more than case: this one leaves a pending request alone, while
// LoadInter asks for a load without that test.
void UiManagerObject_CV::loadinter() {
    boot::LoadInterstitialUnlessPending();
}

void UiManagerObject_CV::LoadInter() {
    boot::LoadInterstitial();
}

// --- Multiplier rewards ------------------------------------------------------------

void UiManagerObject_CV::RequestReward(int kind) {
    boot::RequestRewardedAd(kind);
}

// Only `coins` is added to the saved balance. `shownTotal` is printed as given and is not read
// from the balance; the callers pass the coins times their multiplier, such as 150 and 3 × 150 =
// 450.
void UiManagerObject_CV::MultiplierReward(int coins, int shownTotal) {
    AddCoins(coins);
    if (text) text->SetText(std::to_string(shownTotal));
}

void UiManagerObject_CV::DoubleReward() {
    MultiplierReward(100, 200);
}

void UiManagerObject_CV::trepleReward() {
    MultiplierReward(150, 450);
}

void UiManagerObject_CV::fourReward() {
    MultiplierReward(200, 800);
}

void UiManagerObject_CV::fiveReward() {
    MultiplierReward(250, 1250);
}

void UiManagerObject_CV::sixReward() {
    MultiplierReward(300, 1800);
}
