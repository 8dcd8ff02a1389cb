#pragma once
// An on/off switch; a click flips it. In a group, turning one on turns the
// others off.

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler {
    PATROL_OBJECT(Toggle, Selectable);

    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Fires onValueChanged when the value changes. In an active group that does
    // not allow all off, the last toggle on stays on.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
