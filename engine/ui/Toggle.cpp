/*
 * Switches a flag on and off and keeps it consistent with an optional group. Clicks and both
 * public setters end in Set, which asks the group before turning off and tells it after turning
 * on. Membership follows enabling and disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

PATROL_REFLECT(Toggle) {
    type.property("isOn", &Toggle::isOn, &Toggle::SetIsOn);
    type.method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = group_.get();
    const bool grouped = group && group->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that must keep one on cannot turn off.
    if (!on && grouped && !group->allowSwitchOff && isOn_) {
        bool anotherOn = false;
        for (Toggle* t : group->ActiveToggles()) anotherOn = anotherOn || t != this;
        if (!anotherOn) return;
    }
    if (on == isOn_) return;
    // Set before the others are turned off: each of them checks that another toggle is on, and
    // would refuse if this one were not yet counted.
    isOn_ = on;
    // The others fire their own events here, before this toggle fires its own.
    if (on && grouped) group->TurnOthersOff(*this);
    if (notify) onValueChanged.Invoke(*this, "onValueChanged", on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Leave(*this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->Join(*this);
        // Joining on turns the others off, as turning on inside the group would.
        if (isOn_) group->TurnOthersOff(*this);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (AcceptsInput()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = group_.get()) {
        group->Join(*this);
        if (isOn_) group->TurnOthersOff(*this);
    }
}

void Toggle::OnDisable() {
    // Only the membership ends; group_ is kept so that OnEnable can join again.
    if (ToggleGroup* group = group_.get()) group->Leave(*this);
}

}  // namespace engine
