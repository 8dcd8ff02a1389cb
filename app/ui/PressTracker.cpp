/*
 * Update latches the widget under the pointer on the first frame of a press, found by climbing the
 * parents of the raycast hit; later frames compare against that latch until the button is up.
 */
#include "app/ui/PressTracker.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"

namespace app::ui {

engine::Selectable* SelectableAbove(engine::GameObject* object) {
    for (engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (auto* selectable = t->gameObject().GetComponent<engine::Selectable>()) return selectable;
    return nullptr;
}

void PressTracker::Update(engine::World& world) {
    auto* events = world.GetSystem<engine::EventSystem>();
    auto* input = world.GetSystem<engine::InputSystem>();
    const bool down = events && input && input->GetMouseButton(0);
    if (!down) {
        pressedOn_ = nullptr;
        wasDown_ = showsPressed_ = false;
        return;
    }
    const engine::Vector3 pointer = input->mousePosition();
    engine::Selectable* under = SelectableAbove(events->Raycast({pointer.x, pointer.y}));
    // Set on the first down frame only: a press that begins on empty space or on a widget refusing
    // input stays null, even when the pointer later slides onto a live one.
    if (!wasDown_) pressedOn_ = under && under->AcceptsInput() ? under : nullptr;
    wasDown_ = true;
    engine::Selectable* pressed = pressedOn_.get();
    // AcceptsInput is asked again each frame, so a widget that stops accepting input mid-press
    // stops showing pressed.
    showsPressed_ =
        pressed && pressed->AcceptsInput() && (under == pressed || dynamic_cast<engine::Slider*>(pressed) != nullptr);
}

}  // namespace app::ui
