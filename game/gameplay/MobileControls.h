#pragma once
// The game's side of the on-screen driving controls, on the same object as
// vehicle::MobileDrivingControls: the nitro charges and gauge, the control
// scheme read at start, and one driving input for every source. Keys and a
// gamepad feed the same input as the buttons (Shift latches the nitro like
// the nitro button); the buttons hide while a keyboard or gamepad drives and
// come back on the first touch.
//
// Nitro: each car's nitro step fills `NosFiller` (nitro / 100). When a
// latched nitro has emptied the gauge, every player car is refilled and one
// stored charge ("NosCounter") is used; without charges the get-nitro button
// shows (a rewarded advert of kind 17 brings two back through RefillNitro).

#include <vector>

#include "engine/core/World.h"
#include "game/boot/RewardReceivers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace vehicle {
class MobileDrivingControls;
class VehicleController;
}  // namespace vehicle

class MobileControls : public engine::Behaviour, public boot::NitroRefillReward {
    PATROL_OBJECT(MobileControls, engine::Behaviour);

    static constexpr float kRefillBelow = 0.05f;  // gauge level that ends a latched nitro
    static constexpr int kChargesPerAdvert = 2;

    std::vector<engine::Ref<vehicle::VehicleController>> cars;  // the player cars
    engine::Ref<vehicle::MobileDrivingControls> drivingControls;
    engine::Ref<engine::GameObject> buttons;  // hidden while keys or a gamepad drive
    engine::Ref<engine::Image> NosFiller;     // the HUD's when unset
    engine::Ref<engine::Text> NosCountText;
    engine::Ref<engine::GameObject> NosButton;
    int controlScheme = 0;  // 0 arrows, 1 steering wheel, 2 tilt (steered by the arrow buttons here)

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void RefillNitro() override;
    void setNos(bool on);

    // What each car's nitro step reports.
    void NitroStep(vehicle::VehicleController& car, bool fired);

private:
    void TakeHudWidgets();
    void HookCars();
    void ShowCharges();
    void WatchInputSource();
    void PublishMergedInput();
    void EndLatchedNitro();
    bool nitroLatched() const;
};
