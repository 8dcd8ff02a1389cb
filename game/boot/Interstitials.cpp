/*
 * Passes interstitial requests to the ads object, which is looked up afresh on each call.
 */
#include "game/boot/Interstitials.h"

#include "game/ads/CV_AdsCall.h"
#include "game/boot/PrefsManager.h"

namespace boot {

void LoadInterstitialUnlessPending() {
    if (PrefsManager::GetInterInt() != kSplashInterstitialPending) LoadInterstitial();
}

void LoadInterstitial() {
    if (auto* ads = Corvane_Mediation::CV_AdsCall::FindAds()) ads->loadInterstitialAD();
}

void ShowInterstitial() {
    auto* ads = Corvane_Mediation::CV_AdsCall::FindAds();
    if (!ads) return;
    ads->showInterstitialAD();
    // Comes after the early return, so without an ads object a pending 5 stays.
    PrefsManager::SetInterInt(1);
}

}  // namespace boot
