/*
 * Drives the loading bar from Update and hangs two one-shot steps on it: the interstitial at half
 * and hiding the overlay at full. OnEnable rearms both by clearing their flags and asks for the
 * interstitial early, so that it has the first half of the bar to load.
 */
#include "game/boot/LoadingScreen.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/ads/CV_AdsCall.h"
#include "game/boot/Interstitials.h"

PATROL_REFLECT(LoadingScreen) {
    type.field("loadingSlider", &LoadingScreen::loadingSlider);
    type.field("LoadingAdAcsreen", &LoadingScreen::LoadingAdAcsreen);
    type.field("oneTime", &LoadingScreen::oneTime);
    type.field("Single", &LoadingScreen::Single);
    type.readonly("bar", &LoadingScreen::bar);
}

namespace {
constexpr float kFillPerSecond = 0.18f;
constexpr int kBannerBottomLeft = 4;
constexpr int kAdNoticeMilliseconds = 1000;
}  // namespace

void LoadingScreen::OnEnable() {
    SetBar(0);
    if (auto* ads = Corvane_Mediation::CV_AdsCall::FindAds()) {
        ads->showBigBannerAD(kBannerBottomLeft);
        boot::LoadInterstitialUnlessPending();
    }
    oneTime = false;
    Single = false;
}

void LoadingScreen::Update() {
    if (bar_ < 1) {
        SetBar(bar_ + engine::Time::deltaTime() * kFillPerSecond);
        // At 0.18 per second this is reached after about 2.8 s. The flag is set before the task
        // starts, so later frames cannot start a second one.
        if (bar_ >= 0.5f && !oneTime) {
            oneTime = true;
            if (LoadingAdAcsreen) LoadingAdAcsreen->SetActive(true);
            MidwayInterstitial();
        }
    }
    if (bar_ >= 1 && !Single) {
        Single = true;
        gameObject().SetActive(false);
    }
}

void LoadingScreen::SetBar(float value) {
    bar_ = std::clamp(value, 0.0f, 1.0f);
    if (loadingSlider) loadingSlider->SetValue(bar_);
}

engine::Task LoadingScreen::MidwayInterstitial() {
    co_await engine::Delay{kAdNoticeMilliseconds};
    // Looked up after the wait rather than held across it, since the scene's objects may change
    // meanwhile.
    if (auto* ads = Corvane_Mediation::CV_AdsCall::FindAds()) ads->hideBigBanner();
    boot::ShowInterstitial();
    if (LoadingAdAcsreen) LoadingAdAcsreen->SetActive(false);
}
