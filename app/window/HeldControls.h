#pragma once
// Keys held from several devices at once (the keyboard and each gamepad): a
// key reads held while any device holds it, so letting go of a pad button
// does not release the same key still held on the keyboard. The game's action
// buttons follow their keys, whichever device pressed them.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/input/InputSystem.h"

namespace app::window {

// The virtual buttons the window feeds, by the keys that press them.
struct ActionButton {
    std::string_view name;
    engine::KeyCode key;
    engine::KeyCode altKey = engine::KeyCode::None;
};
inline constexpr ActionButton kActionButtons[] = {
    {"Handbrake", engine::KeyCode::Space}, {"Nitro", engine::KeyCode::LeftShift, engine::KeyCode::RightShift},
    {"GetInOut", engine::KeyCode::E},      {"Pause", engine::KeyCode::Escape},
    {"Submit", engine::KeyCode::Return},
};

class HeldControls {
public:
    // Device 0 is the keyboard; gamepads take 1 to kMaxDevices - 1.
    static constexpr int kKeyboard = 0;
    static constexpr int kMaxDevices = 32;

    explicit HeldControls(engine::InputSystem& input) : input_(input) {}

    void Set(engine::KeyCode key, int device, bool down);
    // Everything that device holds, as when it is unplugged.
    void ReleaseDevice(int device);
    // Everything, as when the window loses focus.
    void ReleaseAll();

    bool IsHeld(engine::KeyCode key) const { return heldBy_[Index(key)] != 0; }

private:
    static size_t Index(engine::KeyCode key) { return static_cast<size_t>(key); }
    void Feed(engine::KeyCode key, bool held);

    engine::InputSystem& input_;
    std::array<uint32_t, engine::kKeyCodeCount> heldBy_{};  // a bit per device
};

}  // namespace app::window
