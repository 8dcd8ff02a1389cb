#pragma once
// A screen or a dialog of the UI. The keyboard's and the gamepad's focus
// stays among the buttons of the top-most panel (UiNavigation.h), and Esc or
// the pad's B presses its cancelButton (back, close). A modal panel (the
// default) also blocks what lies behind it: every press that misses its
// widgets lands on the panel itself, whatever its graphics cover, so nothing
// under it reacts. Its own full-screen shade is what dims the screen.

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class UiPanel final : public Behaviour {
    PATROL_OBJECT(UiPanel, Behaviour);

    bool modal = true;
    Ref<GameObject> cancelButton;   // pressed by Esc / B; none: they do nothing here
    Ref<GameObject> firstSelected;  // focused when the panel comes up; none: its first button
};

}  // namespace engine
