#pragma once
// Stand-ins for what the boot and economy code talks to: the screens above, as
// implementations of the interfaces the economy owns (LevelResults.h,
// RewardReceivers.h), beside the shared recording ads facade.

#include <string>
#include <vector>

#include "game/boot/LevelResults.h"
#include "game/boot/RewardReceivers.h"
#include "support/ads/RecordingAds.h"

namespace boot_test {

using testing_support::RecordingAds;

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
