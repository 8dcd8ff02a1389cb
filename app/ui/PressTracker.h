#pragma once
// Which widget shows as pressed. The event system knows a pointer is down but
// not what it went down on, so this follows the world's primary pointer (the
// mouse or the first finger, as fed to the input system): the widget the
// press began on, if it accepted input then, shows pressed while the pointer
// stays over it, and a slider also while it is dragged off it.

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"

namespace app::ui {

class PressTracker {
public:
    // Once a frame, after the world's frame.
    void Update(engine::World& world);
    bool IsPressed(const engine::Selectable& selectable) const {
        return showsPressed_ && pressedOn_.get() == &selectable;
    }

private:
    engine::Ref<engine::Selectable> pressedOn_;
    bool wasDown_ = false;
    bool showsPressed_ = false;
};

// The nearest Selectable on `object` or above it; null when there is none.
engine::Selectable* SelectableAbove(engine::GameObject* object);

}  // namespace app::ui
