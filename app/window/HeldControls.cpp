/*
 * Keeps one bit mask of holding devices per key and tells the InputSystem when a mask turns from
 * empty to non-empty or back.
 */
#include "app/window/HeldControls.h"

namespace app::window {

void HeldControls::Set(engine::KeyCode key, int device, bool down) {
    if (key == engine::KeyCode::None || key >= engine::KeyCode::Count) return;
    if (device < 0 || device >= kMaxDevices) return;
    uint32_t& mask = heldBy_[Index(key)];
    const bool wasHeld = mask != 0;
    const uint32_t bit = 1u << device;
    mask = down ? (mask | bit) : (mask & ~bit);
    // With Space held by the keyboard and pad 1 the mask is 0b11; the pad letting go leaves 0b01,
    // and nothing is fed.
    if ((mask != 0) != wasHeld) Feed(key, mask != 0);
}

void HeldControls::ReleaseDevice(int device) {
    if (device < 0 || device >= kMaxDevices) return;
    for (size_t i = 0; i < heldBy_.size(); ++i)
        if (heldBy_[i] & (1u << device)) Set(static_cast<engine::KeyCode>(i), device, false);
}

void HeldControls::ReleaseAll() {
    for (size_t i = 0; i < heldBy_.size(); ++i)
        if (heldBy_[i] != 0) {
            // Cleared before Feed, which reads the masks to decide the action buttons.
            heldBy_[i] = 0;
            Feed(static_cast<engine::KeyCode>(i), false);
        }
}

// A button with two keys stays down while either is held: releasing LeftShift keeps Nitro pressed
// if RightShift is down. An unused altKey is None, whose mask stays empty because Set rejects it.
void HeldControls::Feed(engine::KeyCode key, bool held) {
    input_.SetKey(key, held);
    for (const ActionButton& action : kActionButtons)
        if (action.key == key || action.altKey == key)
            input_.SetVirtualButton(action.name, IsHeld(action.key) || IsHeld(action.altKey));
}

}  // namespace app::window
