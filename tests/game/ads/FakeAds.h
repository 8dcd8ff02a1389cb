/*
 * Stands in for the real facade by writing each overridden call to one ordered list, which a test
 * then compares with what it expects. Two flags decide whether the rewarded formats appear loaded;
 * the other checks report false. A rewarded show pays inside the call itself, so no frame has to
 * run between the request and the reward.
 */
#pragma once
// A facade that records what it is asked and can pretend to have adverts.

#include <string>
#include <vector>

#include "game/ads/CV_AdsCall.h"

namespace ads_test {

class FakeAds : public Corvane_Mediation::CV_AdsCall {
    PATROL_OBJECT(FakeAds, Corvane_Mediation::CV_AdsCall);

    std::vector<std::string> calls;
    bool videoReady = false;  // a rewarded video pays at once
    bool rewardedInterstitialReady = false;

    // The comma operator records the check first and then yields the answer. Checks therefore
    // appear in the list too, and an exact comparison has to include them.
    bool checkSmallFirstBannerAD() override { return Note("checkSmallFirstBannerAD"), false; }
    void loadBanner1() override { Note("loadBanner1"); }
    void showBanner1() override { Note("showBanner1"); }
    void hideBanner1() override { Note("hideBanner1"); }
    bool checkSmallSecondBannedAD() override { return Note("checkSmallSecondBannedAD"), false; }
    void loadBanner2() override { Note("loadBanner2"); }
    void showBanner2() override { Note("showBanner2"); }
    void hideBanner2() override { Note("hideBanner2"); }
    bool checkInterstitialAD() override { return Note("checkInterstitialAD"), false; }
    void showInterstitialAD() override { Note("showInterstitialAD"); }
    void loadInterstitialAD() override { Note("loadInterstitialAD"); }
    bool checkRewardAD() override { return Note("checkRewardAD"), videoReady; }
    void loadRewardVideoAD() override { Note("loadRewardVideoAD"); }
    void showRewardVideo(RewardUserDelegate d) override {
        Note("showRewardVideo");
        // The request is recorded even when nothing is ready. An empty delegate is skipped, since
        // calling an empty std::function would throw.
        if (videoReady && d) d();
    }
    bool checkRewardIntAD() override { return Note("checkRewardIntAD"), rewardedInterstitialReady; }
    void loadRewardInt() override { Note("loadRewardInt"); }
    void showRewardInt(RewardUserDelegate d) override {
        Note("showRewardInt");
        if (rewardedInterstitialReady && d) d();
    }
    bool checkBigBannerAD() override { return Note("checkBigBannerAD"), false; }
    void loadBigBannerAD() override { Note("loadBigBannerAD"); }
    // The position becomes part of the entry, so 6 is recorded as "showBigBannerAD 6".
    void showBigBannerAD(int pos) override { Note("showBigBannerAD " + std::to_string(pos)); }
    void hideBigBanner() override { Note("hideBigBanner"); }
    void showAppOpenAD() override { Note("showAppOpenAD"); }

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace ads_test
