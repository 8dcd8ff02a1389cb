#pragma once
// The screens' shared interstitial rule around the marker "LoadInt": the splash
// writes 5 when it has requested the first interstitial, so a screen requests
// another only when the marker is not 5, and writes 1 after showing one. Each
// step does nothing when there is no ads facade.

namespace boot {

// "LoadInt" while the splash's first interstitial request is pending.
inline constexpr int kSplashInterstitialPending = 5;

// Requests an interstitial unless the splash's request is pending.
void LoadInterstitialUnlessPending();
// Requests one whatever the marker says.
void LoadInterstitial();
// Shows one and writes 1 to "LoadInt".
void ShowInterstitial();

}  // namespace boot
