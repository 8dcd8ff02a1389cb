#pragma once
// Makes its toggles exclusive: at most one on (exactly one unless
// allowSwitchOff). Toggles join while enabled.

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup final : public Behaviour {
    PATROL_OBJECT(ToggleGroup, Behaviour);

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

    // Used by Toggle.
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    void TurnOthersOff(const Toggle& on);

private:
    std::vector<Toggle*> toggles_;  // each leaves when it is disabled, before it goes
};

}  // namespace engine
