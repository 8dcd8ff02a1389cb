#pragma once
// The one facade through which every advert is asked for. Callers keep no
// reference to it: they look up the live CV_AdsCall when they need an advert and
// skip the advert when there is none (see FindAds). Every operation returns at
// once; loads and shows complete later through the ad SDKs.

#include <functional>

#include "engine/core/World.h"
#include "game/ads/AdsLoadingStatus.h"

namespace Corvane_Mediation {

class CV_AdsCall : public engine::Behaviour {
    PATROL_OBJECT(CV_AdsCall, engine::Behaviour);

    // Invoked once per rewarded advert that counts as watched.
    using RewardUserDelegate = std::function<void()>;
    // Run when the loading screen before an interstitial finishes.
    using AfterLoading = std::function<void()>;

    bool testingMode = false;    // test identifiers, second network in test mode
    bool disbaleLogMode = true;  // the debug log gate is closed

    static inline AdsLoadingStatus rewardADs_Status = AdsLoadingStatus::NotLoaded;
    static inline AdsLoadingStatus rewardInterstitial_Status = AdsLoadingStatus::NotLoaded;
    static inline AdsLoadingStatus interstitial_Status = AdsLoadingStatus::NotLoaded;
    static inline AdsLoadingStatus smallBanner_Status = AdsLoadingStatus::NotLoaded;
    static inline AdsLoadingStatus small2ndBanner_Status = AdsLoadingStatus::NotLoaded;
    static inline AdsLoadingStatus bigBanner_Status = AdsLoadingStatus::NotLoaded;

    virtual bool checkSmallFirstBannerAD() = 0;
    virtual void loadBanner1() = 0;
    virtual void showBanner1() = 0;
    virtual void hideBanner1() = 0;
    virtual bool checkSmallSecondBannedAD() = 0;
    virtual void loadBanner2() = 0;
    virtual void showBanner2() = 0;
    virtual void hideBanner2() = 0;
    virtual bool checkInterstitialAD() = 0;
    virtual void showInterstitialAD() = 0;
    virtual void loadInterstitialAD() = 0;
    virtual bool checkRewardAD() = 0;
    virtual void loadRewardVideoAD() = 0;
    virtual void showRewardVideo(RewardUserDelegate _delegate) = 0;
    virtual bool checkRewardIntAD() = 0;
    virtual void loadRewardInt() = 0;
    virtual void showRewardInt(RewardUserDelegate _delegate) = 0;
    virtual bool checkBigBannerAD() = 0;
    virtual void loadBigBannerAD() = 0;
    virtual void showBigBannerAD(int pos) = 0;
    virtual void hideBigBanner() = 0;
    virtual void showAppOpenAD() = 0;

    // Shows a rewarded advert of the format whose turn it is; the turn passes
    // whether or not that format had an advert.
    void showRewardADsBoth(RewardUserDelegate _delegate);
    // Stores the loading screen's continuation; shows nothing itself.
    void ShowInt(AfterLoading afterLoading);
    // Test entry: a rewarded advert that logs "RewardGiven".
    void ShowRewardVideo();
    void GiveReward();

    // The live facade, or null: callers skip the advert then.
    static CV_AdsCall* FindAds();

private:
    int a = 0;  // next rewarded format: 0 rewarded video, 1 rewarded interstitial
};

}  // namespace Corvane_Mediation
