/*
 * Implements the ads interface without showing an advert. Load, show and hide requests append
 * their method name to one list, in the order they arrive, while the check methods answer false
 * and leave no entry. A test runs the menu against it and compares the list.
 */
#pragma once
// An ads facade that records the operations asked of it, for checking what
// the menu asks for (banners, interstitials).

#include <string>
#include <vector>

#include "game/ads/CV_AdsCall.h"

namespace frontend_test {

class RecordingAds : public Corvane_Mediation::CV_AdsCall {
    PATROL_OBJECT(RecordingAds, Corvane_Mediation::CV_AdsCall);

    // Grows for as long as the object lives; nothing here clears it, so a test interested in later
    // calls has to empty it first.
    std::vector<std::string> calls;

    bool checkSmallFirstBannerAD() override { return false; }
    void loadBanner1() override { calls.emplace_back("loadBanner1"); }
    void showBanner1() override { calls.emplace_back("showBanner1"); }
    void hideBanner1() override { calls.emplace_back("hideBanner1"); }
    bool checkSmallSecondBannedAD() override { return false; }
    void loadBanner2() override { calls.emplace_back("loadBanner2"); }
    void showBanner2() override { calls.emplace_back("showBanner2"); }
    void hideBanner2() override { calls.emplace_back("hideBanner2"); }
    bool checkInterstitialAD() override { return false; }
    void showInterstitialAD() override { calls.emplace_back("showInterstitialAD"); }
    void loadInterstitialAD() override { calls.emplace_back("loadInterstitialAD"); }
    bool checkRewardAD() override { return false; }
    void loadRewardVideoAD() override { calls.emplace_back("loadRewardVideoAD"); }
    // The reward delegate is dropped, so asking for a video here is recorded but pays nothing.
    void showRewardVideo(RewardUserDelegate) override { calls.emplace_back("showRewardVideo"); }
    bool checkRewardIntAD() override { return false; }
    void loadRewardInt() override { calls.emplace_back("loadRewardInt"); }
    void showRewardInt(RewardUserDelegate) override { calls.emplace_back("showRewardInt"); }
    bool checkBigBannerAD() override { return false; }
    void loadBigBannerAD() override { calls.emplace_back("loadBigBannerAD"); }
    // The position becomes part of the entry: pos 2 is recorded as "showBigBannerAD 2".
    void showBigBannerAD(int pos) override { calls.emplace_back("showBigBannerAD " + std::to_string(pos)); }
    void hideBigBanner() override { calls.emplace_back("hideBigBanner"); }
    void showAppOpenAD() override { calls.emplace_back("showAppOpenAD"); }
};

}  // namespace frontend_test
