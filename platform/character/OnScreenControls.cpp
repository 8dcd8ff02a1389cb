#include "platform/character/OnScreenControls.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace character {

PATROL_REFLECT(OnScreenControls) {
    type.field("sensitivity", &OnScreenControls::sensitivity);
}

float OnScreenControls::GetAxis(std::string_view name) {
    return engine::Input::GetAxis(name);
}

void OnScreenControls::Feed(engine::Vector2 value) {
    look_ = value;
    // The pad is not a stick: its motion is not clamped to the unit circle.
    auto& input = engine::InputSystem::Of(world());
    input.SetAxis(kLookAxisX, value.x);
    input.SetAxis(kLookAxisY, value.y);
}

void OnScreenControls::Look(engine::Vector2 pixels) {
    Feed(pixels * sensitivity);
    movedThisFrame_ = true;
}

void OnScreenControls::OnDrag(const engine::PointerEventData& data) {
    Look(data.delta);
}

void OnScreenControls::OnPointerUp(const engine::PointerEventData&) {
    Feed(engine::Vector2{0});
}

void OnScreenControls::LateUpdate() {
    // Fed values are latched at the next frame start: a motion fed in this
    // frame is read in the next one, then cleared unless the finger moved again.
    if (!movedThisFrame_ && look_ != engine::Vector2{0}) Feed(engine::Vector2{0});
    movedThisFrame_ = false;
}

void OnScreenControls::OnDisable() {
    if (look_ != engine::Vector2{0}) Feed(engine::Vector2{0});
}

}  // namespace character
