#pragma once
// Stand-ins for what the boot and economy code talks to: an ads facade that
// records its calls, and the screens above, as implementations of the
// interfaces the economy owns (LevelResults.h, RewardReceivers.h).

#include <string>
#include <vector>

#include "game/ads/CV_AdsCall.h"
#include "game/boot/LevelResults.h"
#include "game/boot/RewardReceivers.h"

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
    // Out of line: inlined, GCC 12 misreads the concatenation as out of bounds.
    void Record(std::string_view receiver, const char* op);
};

// Each records "<implementing class>.<operation>".
#define BOOT_FAKE_OP(Receiver, Op)             \
    void Op() override {                       \
        Record(Receiver::kImplementedBy, #Op); \
    }

class FakeHud : public FakeScreen, public boot::HudRewards {
    PATROL_OBJECT(FakeHud, FakeScreen);
    BOOT_FAKE_OP(HudRewards, FullTankWithVideo)
    BOOT_FAKE_OP(HudRewards, Next)
    BOOT_FAKE_OP(HudRewards, trepleReward)
    BOOT_FAKE_OP(HudRewards, fourReward)
    BOOT_FAKE_OP(HudRewards, fiveReward)
    BOOT_FAKE_OP(HudRewards, sixReward)
    BOOT_FAKE_OP(HudRewards, DoubleReward)
    BOOT_FAKE_OP(HudRewards, OnAnyPannelAppear)
};

class FakeStore : public FakeScreen, public boot::StoreRewards {
    PATROL_OBJECT(FakeStore, FakeScreen);
    BOOT_FAKE_OP(StoreRewards, WatchStatus)
};

class FakeCustomisation : public FakeScreen, public boot::CustomisationRewards {
    PATROL_OBJECT(FakeCustomisation, FakeScreen);
    BOOT_FAKE_OP(CustomisationRewards, onpencusmIapPanel)
};

class FakeWheel : public FakeScreen, public boot::WheelRewards {
    PATROL_OBJECT(FakeWheel, FakeScreen);
    BOOT_FAKE_OP(WheelRewards, AddSpins)
    BOOT_FAKE_OP(WheelRewards, GiveDoubleReward)
};

class FakeSpinner : public FakeScreen, public boot::CoinSpinReward {
    PATROL_OBJECT(FakeSpinner, FakeScreen);
    BOOT_FAKE_OP(CoinSpinReward, SpinNow)
};

class FakeNitroControls : public FakeScreen, public boot::NitroRefillReward {
    PATROL_OBJECT(FakeNitroControls, FakeScreen);
    BOOT_FAKE_OP(NitroRefillReward, RefillNitro)
};

class FakeVehicleSelection : public FakeScreen, public boot::VehicleSelectionRewards {
    PATROL_OBJECT(FakeVehicleSelection, FakeScreen);
    BOOT_FAKE_OP(VehicleSelectionRewards, TestDrive)
    BOOT_FAKE_OP(VehicleSelectionRewards, OffNoCash)
};

class FakeLevelSelection : public FakeScreen, public boot::LevelSelectionRewards {
    PATROL_OBJECT(FakeLevelSelection, FakeScreen);
    BOOT_FAKE_OP(LevelSelectionRewards, unlockMode)
};

// The level results the result panels' counter reads, and the repair panel.
class FakeLevelManager : public FakeScreen, public boot::LevelResults, public boot::RepairReward {
    PATROL_OBJECT(FakeLevelManager, FakeScreen);
    std::vector<int> Reward;
    int coinsCounter = 0;
    engine::Ref<engine::GameObject> SelectedPlayer;

    const std::vector<int>& LevelRewards() const override { return Reward; }
    int CoinsCollected() const override { return coinsCounter; }
    engine::GameObject* DrivenVehicle() const override { return SelectedPlayer.get(); }
    BOOT_FAKE_OP(RepairReward, RepairNow)
};

#undef BOOT_FAKE_OP

}  // namespace boot_test
