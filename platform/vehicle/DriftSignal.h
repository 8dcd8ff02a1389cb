#pragma once
// Implemented by a car's drift scorer (a component on the car's object). The
// controller finds it when it wakes and calls it every physics step, after its
// engine, braking and anti-roll work, whether or not the scorer is enabled.

namespace vehicle {

class IDriftSignal {
public:
    virtual ~IDriftSignal() = default;
    // True while the rear-right tyre slides sideways beyond the drift threshold.
    virtual void UpdateDriftStatus(bool isDrifting) = 0;
};

// Absolute sideways slip of the rear-right contact above which a car drifts.
inline constexpr float kDriftSlipThreshold = 0.25f;

}  // namespace vehicle
