#pragma once
// A loading screen shown before an interstitial: it asks for the interstitial
// 0.2 s after it is shown, runs the stored continuation 0.1 s later, and hides.

#include "game/ads/CV_AdsCall.h"

namespace Corvane_Mediation {

class LoadingAds : public engine::Behaviour {
    PATROL_OBJECT(LoadingAds, engine::Behaviour);

    engine::Ref<CV_AdsCall> handler;
    // Set by CV_AdsCall::ShowInt; runs again on every later showing until replaced.
    static inline CV_AdsCall::AfterLoading Notify;
    bool IsTimeScaled = false;

    void OnEnable() override;
    void ShowInt();
    void ShowNextScreen();
    void DisableLoading();
};

}  // namespace Corvane_Mediation
