/*
 * Turns pointer positions on a UI element into a stick vector and hands it to the world's input
 * system under two axis names. Press, drag, release and disable all go through SetValue, so the
 * stored value, the axes and the knob change together.
 */
#include "platform/character/VirtualJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"

namespace character {

PATROL_REFLECT(VirtualJoystick) {
    type.field("knob", &VirtualJoystick::knob);
    type.field("horizontalAxis", &VirtualJoystick::horizontalAxis);
    type.field("verticalAxis", &VirtualJoystick::verticalAxis);
    type.field("radius", &VirtualJoystick::radius);
}

engine::Vector2 VirtualJoystick::Centre() const {
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        const engine::ScreenRect r = rect->rect();
        return engine::Vector2{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    return engine::Vector2{0};
}

void VirtualJoystick::SetValue(engine::Vector2 stick) {
    // Only longer vectors are shortened, so partial deflection survives: (0.3, 0.4) stays, (3, 4)
    // becomes (0.6, 0.8).
    if (glm::length(stick) > 1) stick = glm::normalize(stick);
    value_ = stick;
    engine::InputSystem::Of(world()).SetVirtualJoystick(horizontalAxis, verticalAxis, stick);
    if (knob) knob->SetAnchoredPosition(stick * radius);
}

void VirtualJoystick::OnPointerDown(const engine::PointerEventData& data) {
    OnDrag(data);
}

void VirtualJoystick::OnDrag(const engine::PointerEventData& data) {
    SetValue(radius > 0 ? (data.position - Centre()) / radius : engine::Vector2{0});
}

void VirtualJoystick::OnPointerUp(const engine::PointerEventData&) {
    SetValue(engine::Vector2{0});
}

// Disabling in the middle of a drag would otherwise leave the value and the knob at their last
// deflection.
void VirtualJoystick::OnDisable() {
    SetValue(engine::Vector2{0});
}

}  // namespace character
