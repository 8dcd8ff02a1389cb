#pragma once
// Stand-ins for what the boot and economy code talks to: an ads facade that
// records its calls, and the later screens' classes, registered under their
// real names with the operations the rewards call. Each records "Class.Op".
//
// The names are the real classes' names: this test program must not link
// those classes as well (the registry refuses a name twice).

#include <string>
#include <vector>

#include "game/ads/CV_AdsCall.h"

namespace boot_test {

class FakeAds : public Corvane_Mediation::CV_AdsCall {
    PATROL_OBJECT(FakeAds, Corvane_Mediation::CV_AdsCall);

    std::vector<std::string> calls;
    bool rewardedReady = false;  // both rewarded formats pay at once

    bool checkSmallFirstBannerAD() override { return false; }
    void loadBanner1() override { Note("loadBanner1"); }
    void showBanner1() override { Note("showBanner1"); }
    void hideBanner1() override { Note("hideBanner1"); }
    bool checkSmallSecondBannedAD() override { return false; }
    void loadBanner2() override { Note("loadBanner2"); }
    void showBanner2() override { Note("showBanner2"); }
    void hideBanner2() override { Note("hideBanner2"); }
    bool checkInterstitialAD() override { return false; }
    void showInterstitialAD() override { Note("showInterstitialAD"); }
    void loadInterstitialAD() override { Note("loadInterstitialAD"); }
    bool checkRewardAD() override { return rewardedReady; }
    void loadRewardVideoAD() override { Note("loadRewardVideoAD"); }
    void showRewardVideo(RewardUserDelegate d) override { Pay("showRewardVideo", d); }
    bool checkRewardIntAD() override { return rewardedReady; }
    void loadRewardInt() override { Note("loadRewardInt"); }
    void showRewardInt(RewardUserDelegate d) override { Pay("showRewardInt", d); }
    bool checkBigBannerAD() override { return false; }
    void loadBigBannerAD() override { Note("loadBigBannerAD"); }
    void showBigBannerAD(int pos) override { Note("showBigBannerAD " + std::to_string(pos)); }
    void hideBigBanner() override { Note("hideBigBanner"); }
    void showAppOpenAD() override { Note("showAppOpenAD"); }

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
    void Pay(std::string call, const RewardUserDelegate& d) {
        Note(std::move(call));
        if (rewardedReady && d) d();
    }
};

class FakeScreen : public engine::Behaviour {
    PATROL_OBJECT(FakeScreen, engine::Behaviour);
    static inline std::vector<std::string> calls;  // every fake's, in order

protected:
    void Record(std::string_view type, const char* op) { calls.push_back(std::string(type) + "." + op); }
};

#define BOOT_FAKE_OP(Op)        \
    void Op() {                 \
        Record(kTypeName, #Op); \
    }

class UiManagerObject_CV : public FakeScreen {
    PATROL_OBJECT(UiManagerObject_CV, FakeScreen);
    BOOT_FAKE_OP(FullTankWithVideo)
    BOOT_FAKE_OP(Next)
    BOOT_FAKE_OP(trepleReward)
    BOOT_FAKE_OP(fourReward)
    BOOT_FAKE_OP(fiveReward)
    BOOT_FAKE_OP(sixReward)
    BOOT_FAKE_OP(DoubleReward)
    BOOT_FAKE_OP(OnAnyPannelAppear)
};

class StoreScript : public FakeScreen {
    PATROL_OBJECT(StoreScript, FakeScreen);
    BOOT_FAKE_OP(WatchStatus)
};

class Payercusmaizationui : public FakeScreen {
    PATROL_OBJECT(Payercusmaizationui, FakeScreen);
    BOOT_FAKE_OP(onpencusmIapPanel)
};

class FortuneWheel : public FakeScreen {
    PATROL_OBJECT(FortuneWheel, FakeScreen);
    BOOT_FAKE_OP(AddSpins)
    BOOT_FAKE_OP(GiveDoubleReward)
};

class SpiningManager : public FakeScreen {
    PATROL_OBJECT(SpiningManager, FakeScreen);
    BOOT_FAKE_OP(SpinNow)
};

class MobileControls : public FakeScreen {
    PATROL_OBJECT(MobileControls, FakeScreen);
    BOOT_FAKE_OP(RefillNitro)
};

// With the fields the result panels' counter reads.
class LevelManager_CV : public FakeScreen {
    PATROL_OBJECT(LevelManager_CV, FakeScreen);
    std::vector<int> Reward;
    int coinsCounter = 0;
    engine::Ref<engine::GameObject> SelectedPlayer;
    BOOT_FAKE_OP(RepairNow)
};

#undef BOOT_FAKE_OP

}  // namespace boot_test
