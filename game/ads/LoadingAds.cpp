/*
 * Steps the loading screen through delayed calls, each one scheduling the next by its registered
 * method name. Counted from OnEnable, the interstitial is requested at 0.2 s, ShowNextScreen runs
 * at about 0.3 s, and the screen hides then or 0.1 s later.
 */
#include "game/ads/LoadingAds.h"

namespace Corvane_Mediation {

PATROL_REFLECT(LoadingAds) {
    type.field("handler", &LoadingAds::handler);
    type.staticField("Notify", &LoadingAds::Notify);
    type.field("IsTimeScaled", &LoadingAds::IsTimeScaled);
    type.method("ShowInt", &LoadingAds::ShowInt);
    type.method("ShowNextScreen", &LoadingAds::ShowNextScreen);
    type.method("DisableLoading", &LoadingAds::DisableLoading);
}

void LoadingAds::OnEnable() {
    Invoke("ShowInt", 0.2f);
}

void LoadingAds::ShowInt() {
    // An unset handler would be a scene fault; the screen still finishes.
    if (CV_AdsCall* ads = handler.get()) ads->showInterstitialAD();
    Invoke("ShowNextScreen", 0.1f);
}

void LoadingAds::ShowNextScreen() {
    // IsTimeScaled hides the screen at once, without another delayed call; Notify runs in both
    // cases.
    if (IsTimeScaled)
        gameObject().SetActive(false);
    else
        Invoke("DisableLoading", 0.1f);
    if (Notify) Notify();
}

void LoadingAds::DisableLoading() {
    gameObject().SetActive(false);
}

}  // namespace Corvane_Mediation
