#pragma once
// Settings shared by every car of a world: the handling preset index.

#include "engine/core/World.h"
#include "platform/vehicle/HandlingPresets.h"

namespace vehicle {

// Driving input from the on-screen controls, while they are shown.
struct TouchDrivingInput {
    float gas = 0, brake = 0, steer = 0, handbrake = 0;
    float boost = 1;
};

class VehicleSettings final : public engine::System {
public:
    static VehicleSettings& Of(engine::World& world);

    int behaviorIndex() const { return behaviorIndex_; }
    // An index outside the presets is refused with an error; the old one stays.
    bool SetBehaviorIndex(int index);
    const HandlingPreset& preset() const { return kHandlingPresets[static_cast<size_t>(behaviorIndex_)]; }

    // Player-driven cars take this instead of the axes and keys while set.
    const TouchDrivingInput* touchInput() const { return touchActive_ ? &touch_ : nullptr; }
    void SetTouchInput(const TouchDrivingInput& input) { touch_ = input, touchActive_ = true; }
    void ClearTouchInput() { touchActive_ = false; }

private:
    int behaviorIndex_ = 0;
    TouchDrivingInput touch_;
    bool touchActive_ = false;
};

}  // namespace vehicle
