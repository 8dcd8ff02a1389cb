#pragma once
// The screens that a rewarded advert's reward kind (Data_KT::AdType, granted in
// RewardKinds.cpp) acts on. Each receiver is a small interface owned here, so
// the economy calls the screens above it by type and a renamed operation fails
// to compile.
//
// A screen implements its receiver beside its behaviour base and so publishes it
// just by being in the scene; nothing registers it. The operations keep the
// names the scenes bind, so the screen's own registered operation is the
// override:
//
//     class FortuneWheel : public engine::Behaviour, public boot::WheelRewards {
//         void AddSpins() override;
//         void GiveDoubleReward() override;
//     };
//
// The economy looks the live receiver up in the current world like the ads
// facade (Deliver, FindReceiver). With none, Deliver does nothing but write one
// line naming the kind, the missing class and the skipped operation.

#include <string_view>

#include "engine/core/World.h"

namespace boot {

// The gameplay HUD's result and out-of-fuel panels.
class HudRewards {
public:
    static constexpr std::string_view kImplementedBy = "UiManagerObject_CV";
    virtual ~HudRewards() = default;
    virtual void DoubleReward() = 0;  // 2x
    virtual void trepleReward() = 0;  // 3x
    virtual void fourReward() = 0;    // 4x
    virtual void fiveReward() = 0;    // 5x
    virtual void sixReward() = 0;     // 6x
    virtual void Next() = 0;
    virtual void FullTankWithVideo() = 0;
    virtual void OnAnyPannelAppear() = 0;
};

// The level manager's repair panel.
class RepairReward {
public:
    static constexpr std::string_view kImplementedBy = "LevelManager_CV";
    virtual ~RepairReward() = default;
    virtual void RepairNow() = 0;
};

// The fortune wheel.
class WheelRewards {
public:
    static constexpr std::string_view kImplementedBy = "FortuneWheel";
    virtual ~WheelRewards() = default;
    virtual void AddSpins() = 0;
    virtual void GiveDoubleReward() = 0;
};

// The second coin spinner.
class CoinSpinReward {
public:
    static constexpr std::string_view kImplementedBy = "SpiningManager";
    virtual ~CoinSpinReward() = default;
    virtual void SpinNow() = 0;
};

// The on-screen driving controls, which hold the nitro button.
class NitroRefillReward {
public:
    static constexpr std::string_view kImplementedBy = "MobileControls";
    virtual ~NitroRefillReward() = default;
    virtual void RefillNitro() = 0;
};

// The garage's vehicle selection.
class VehicleSelectionRewards {
public:
    static constexpr std::string_view kImplementedBy = "PlayerSelection_KT";
    virtual ~VehicleSelectionRewards() = default;
    virtual void TestDrive() = 0;
    virtual void OffNoCash() = 0;
};

// The level-selection screen's mode buttons.
class LevelSelectionRewards {
public:
    static constexpr std::string_view kImplementedBy = "LevelSelection_KT";
    virtual ~LevelSelectionRewards() = default;
    virtual void unlockMode() = 0;
};

// The store's video offers.
class StoreRewards {
public:
    static constexpr std::string_view kImplementedBy = "StoreScript";
    virtual ~StoreRewards() = default;
    virtual void WatchStatus() = 0;
};

// The customisation view.
class CustomisationRewards {
public:
    static constexpr std::string_view kImplementedBy = "Payercusmaizationui";
    virtual ~CustomisationRewards() = default;
    virtual void onpencusmIapPanel() = 0;
};

// The live receiver R in the current world, or null. Hidden objects count unless
// `onlyShown`: a singleton published when it woke stays reachable while its
// panel is closed.
template <class R>
R* FindReceiver(bool onlyShown = false) {
    return engine::FindObjectOfType<R>(!onlyShown);
}

// Writes "<who>: no <receiver> in the scene, <operation> skipped".
void ReportMissingReceiver(std::string_view who, std::string_view receiver, std::string_view operation);

// Calls `operation` (registered as `name`) on the live receiver R; without one,
// reports it missing and returns false.
template <class R>
bool Deliver(std::string_view who, void (R::*operation)(), std::string_view name) {
    R* receiver = FindReceiver<R>();
    if (!receiver) {
        ReportMissingReceiver(who, R::kImplementedBy, name);
        return false;
    }
    (receiver->*operation)();
    return true;
}

}  // namespace boot
