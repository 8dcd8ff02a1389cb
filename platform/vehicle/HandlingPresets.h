#pragma once
// Handling presets of every car, chosen by one index per world
// (VehicleSettings). Indices 3 and 5 are drift-friendly: the game switches
// between them with its drift-handling toggle.

#include <array>
#include <string_view>

namespace vehicle {

struct HandlingPreset {
    std::string_view name;
    float rearGrip;        // multiplier on the rear tyres' friction
    float handbrakeGrip;   // rear friction multiplier while the handbrake is on
    float steeringHelper;  // 0..1 share of the heading error corrected per second
    float tractionHelper;  // 0..1 damping of yaw rate while sliding
    float angularDrag;
    float highSpeedSteer;  // share of full lock left at top speed
    bool counterSteering;
};

inline constexpr std::array<HandlingPreset, 6> kHandlingPresets{{
    {"Default", 1.0f, 0.45f, 0.10f, 0.10f, 0.05f, 0.40f, false},
    {"Racing", 1.1f, 0.50f, 0.20f, 0.20f, 0.10f, 0.35f, false},
    {"Simulator", 1.0f, 0.40f, 0.00f, 0.00f, 0.02f, 0.45f, false},
    {"Drift", 0.72f, 0.30f, 0.00f, 0.02f, 0.02f, 0.70f, true},
    {"SemiArcade", 0.95f, 0.40f, 0.35f, 0.30f, 0.10f, 0.45f, false},
    {"Fun", 0.85f, 0.32f, 0.05f, 0.05f, 0.03f, 0.60f, true},
}};

}  // namespace vehicle
