/*
 * Publishes the ads facade to the reflection system and implements the parts of it that need no ad
 * network. A rewarded request goes through showRewardADsBoth, which picks a format and passes the
 * delegate to the virtual show call of the derived class. The load states are static and so shared
 * by every instance, while the turn between rewarded formats belongs to one object.
 */
#include "game/ads/CV_AdsCall.h"

#include "game/ads/LoadingAds.h"

namespace Corvane_Mediation {

// Members are registered under string names, odd spellings included, so renaming one in C++ does
// not rename it for code that looks it up by name. Pure virtual methods can be listed here because
// a call through a member pointer still dispatches to the override.
PATROL_REFLECT(CV_AdsCall) {
    type.field("testingMode", &CV_AdsCall::testingMode);
    type.field("disbaleLogMode", &CV_AdsCall::disbaleLogMode);
    type.staticField("rewardADs_Status", &CV_AdsCall::rewardADs_Status);
    type.staticField("rewardInterstitial_Status", &CV_AdsCall::rewardInterstitial_Status);
    type.staticField("interstitial_Status", &CV_AdsCall::interstitial_Status);
    type.staticField("smallBanner_Status", &CV_AdsCall::smallBanner_Status);
    type.staticField("small2ndBanner_Status", &CV_AdsCall::small2ndBanner_Status);
    type.staticField("bigBanner_Status", &CV_AdsCall::bigBanner_Status);
    type.method("checkSmallFirstBannerAD", &CV_AdsCall::checkSmallFirstBannerAD);
    type.method("loadBanner1", &CV_AdsCall::loadBanner1);
    type.method("showBanner1", &CV_AdsCall::showBanner1);
    type.method("hideBanner1", &CV_AdsCall::hideBanner1);
    type.method("checkSmallSecondBannedAD", &CV_AdsCall::checkSmallSecondBannedAD);
    type.method("loadBanner2", &CV_AdsCall::loadBanner2);
    type.method("showBanner2", &CV_AdsCall::showBanner2);
    type.method("hideBanner2", &CV_AdsCall::hideBanner2);
    type.method("checkInterstitialAD", &CV_AdsCall::checkInterstitialAD);
    type.method("showInterstitialAD", &CV_AdsCall::showInterstitialAD);
    type.method("loadInterstitialAD", &CV_AdsCall::loadInterstitialAD);
    type.method("checkRewardAD", &CV_AdsCall::checkRewardAD);
    type.method("loadRewardVideoAD", &CV_AdsCall::loadRewardVideoAD);
    type.method("showRewardVideo", &CV_AdsCall::showRewardVideo);
    type.method("checkRewardIntAD", &CV_AdsCall::checkRewardIntAD);
    type.method("loadRewardInt", &CV_AdsCall::loadRewardInt);
    type.method("showRewardInt", &CV_AdsCall::showRewardInt);
    type.method("checkBigBannerAD", &CV_AdsCall::checkBigBannerAD);
    type.method("loadBigBannerAD", &CV_AdsCall::loadBigBannerAD);
    type.method("showBigBannerAD", &CV_AdsCall::showBigBannerAD);
    type.method("hideBigBanner", &CV_AdsCall::hideBigBanner);
    type.method("showAppOpenAD", &CV_AdsCall::showAppOpenAD);
    type.method("showRewardADsBoth", &CV_AdsCall::showRewardADsBoth);
    type.method("ShowInt", &CV_AdsCall::ShowInt);
    type.method("ShowRewardVideo", &CV_AdsCall::ShowRewardVideo);
    type.method("GiveReward", &CV_AdsCall::GiveReward);
}

// Strict alternation starting with rewarded video: with a at 0 the first call shows the video and
// sets 1, the second shows the rewarded interstitial and sets 0 again. The delegate is moved into
// whichever call is made, so it must not be used after that.
void CV_AdsCall::showRewardADsBoth(RewardUserDelegate _delegate) {
    if (a == 1) {
        showRewardInt(std::move(_delegate));
        a = 0;
    } else if (a == 0) {
        showRewardVideo(std::move(_delegate));
        a = 1;
    }
}

// Replaces whatever continuation was stored before, so of two calls made before the loading screen
// finishes only the later one is kept.
void CV_AdsCall::ShowInt(AfterLoading afterLoading) {
    LoadingAds::Notify = std::move(afterLoading);
}

void CV_AdsCall::ShowRewardVideo() {
    // The callback may run long after this call returns, so it holds a Ref and tests it first; if
    // the facade has been destroyed by then, no reward is logged.
    showRewardADsBoth([self = engine::Ref<CV_AdsCall>(this)] {
        if (self) self->GiveReward();
    });
}

void CV_AdsCall::GiveReward() {
    engine::Debug::Log("RewardGiven");
}

CV_AdsCall* CV_AdsCall::FindAds() {
    return engine::FindObjectOfType<CV_AdsCall>();
}

}  // namespace Corvane_Mediation
