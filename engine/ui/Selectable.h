#pragma once
// Base of the widgets the player acts on (buttons, toggles, sliders, input
// fields): the interactable flag, combined with the canvas groups above.

#include <string>

#include "engine/core/Component.h"

namespace engine {

class Selectable : public Behaviour {
    PATROL_OBJECT(Selectable, Behaviour);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    // Interactable itself and through every canvas group above it.
    bool IsInteractable() const;
    // Active, enabled and interactable: what a pointer needs to act on it.
    bool AcceptsInput() const { return isActiveAndEnabled() && IsInteractable(); }
    // Why AcceptsInput() is false ("'Menu/Play' is inactive", ...); empty when it is true.
    std::string WhyNoInput() const;

protected:
    Selectable() = default;

private:
    bool interactable_ = true;
};

}  // namespace engine
