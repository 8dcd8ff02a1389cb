#pragma once
// The on-screen driving controls: gas, brake, left, right, handbrake and
// nitro buttons (DrivingButton children). While enabled they drive every
// player-controlled car instead of the keys; the nitro button latches
// (setNos) and then holds full throttle with nitro input 2.5.

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace vehicle {

enum class DrivingAction { Gas, Brake, Left, Right, Handbrake, Nitro };

class MobileDrivingControls final : public engine::Behaviour {
    PATROL_OBJECT(MobileDrivingControls, engine::Behaviour);

    bool nos = false;  // the nitro flag

    void setNos(bool on) { nos = on; }
    void Press(DrivingAction action, bool down);
    bool pressed(DrivingAction action) const { return (held_ >> static_cast<int>(action)) & 1u; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Publish();
    unsigned held_ = 0;
};

// One button of the driving controls: pressing it holds its action.
class DrivingButton final : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
    PATROL_OBJECT(DrivingButton, engine::Behaviour);

    DrivingAction action = DrivingAction::Gas;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnDisable() override;

private:
    bool down_ = false;
};

}  // namespace vehicle
