#pragma once
// The ads facade of the game's tests: records every operation asked of it, in
// order ("showBigBannerAD 4"), and pays a rewarded advert of a format at once
// when that format is set ready. Nothing is ever loaded or shown.

#include <string>
#include <vector>

#include "game/ads/CV_AdsCall.h"

namespace testing_support {

class RecordingAds : public Corvane_Mediation::CV_AdsCall {
    PATROL_OBJECT(RecordingAds, Corvane_Mediation::CV_AdsCall);

    std::vector<std::string> calls;
    bool videoReady = false;  // rewarded videos pay at once
    bool rewardedInterstitialReady = false;

    // Both rewarded formats pay at once.
    void SetRewardedReady(bool ready) { videoReady = rewardedInterstitialReady = ready; }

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
    void showRewardVideo(RewardUserDelegate pay) override { Show("showRewardVideo", videoReady, pay); }
    bool checkRewardIntAD() override { return Note("checkRewardIntAD"), rewardedInterstitialReady; }
    void loadRewardInt() override { Note("loadRewardInt"); }
    void showRewardInt(RewardUserDelegate pay) override { Show("showRewardInt", rewardedInterstitialReady, pay); }
    bool checkBigBannerAD() override { return Note("checkBigBannerAD"), false; }
    void loadBigBannerAD() override { Note("loadBigBannerAD"); }
    void showBigBannerAD(int pos) override { Note("showBigBannerAD " + std::to_string(pos)); }
    void hideBigBanner() override { Note("hideBigBanner"); }
    void showAppOpenAD() override { Note("showAppOpenAD"); }

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
    void Show(std::string call, bool ready, const RewardUserDelegate& pay) {
        Note(std::move(call));
        if (ready && pay) pay();
    }
};

}  // namespace testing_support
