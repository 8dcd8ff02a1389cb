/*
 * Passes each button's call to the ads object, which is looked up at every press and not stored.
 * Only the rewarded advert reports back, through rewardDone, which activates the reward object.
 */
#include "game/ads/showAD.h"

#include "game/ads/CV_AdsCall.h"

namespace Corvane_Mediation {

PATROL_REFLECT(showAD) {
    type.field("reward", &showAD::reward);
    type.method("showBanner", &showAD::showBanner);
    type.method("loadInter", &showAD::loadInter);
    type.method("showInt", &showAD::showInt);
    type.method("showReward", &showAD::showReward);
    type.method("rewardDone", &showAD::rewardDone);
    type.method("bigBanner", &showAD::bigBanner);
}

void showAD::showBanner() {
    if (CV_AdsCall* ads = CV_AdsCall::FindAds()) {
        ads->showBanner1();
        ads->showBanner2();
    }
}

void showAD::loadInter() {
    if (CV_AdsCall* ads = CV_AdsCall::FindAds()) ads->loadInterstitialAD();
}

void showAD::showInt() {
    if (CV_AdsCall* ads = CV_AdsCall::FindAds()) ads->showInterstitialAD();
}

void showAD::showReward() {
    if (CV_AdsCall* ads = CV_AdsCall::FindAds())
        ads->showRewardADsBoth([self = engine::Ref<showAD>(this)] {
            if (self) self->rewardDone();
        });
}

void showAD::rewardDone() {
    // An unset reward object is allowed; the payout then shows nothing.
    if (reward) reward->SetActive(true);
}

void showAD::bigBanner() {
    if (CV_AdsCall* ads = CV_AdsCall::FindAds()) ads->showBigBannerAD(6);
}

}  // namespace Corvane_Mediation
