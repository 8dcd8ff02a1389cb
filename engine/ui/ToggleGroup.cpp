/*
 * Tracks the toggles that have joined and switches them through their own SetIsOn, so their rules
 * and events apply. The list holds plain pointers, and Toggle keeps it current through Join and
 * Leave.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

PATROL_REFLECT(ToggleGroup) {
    type.field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    type.method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn);
    type.method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = allowSwitchOff;
    // Lifted for the loop, because the last toggle on would otherwise refuse to turn off; the
    // previous setting is restored afterwards.
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::Join(Toggle& toggle) {
    // Joining twice leaves one entry, at its original position.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

void ToggleGroup::TurnOthersOff(const Toggle& on) {
    // A listener may join or leave toggles: work on a copy.
    for (Toggle* t : std::vector<Toggle*>(toggles_))
        if (t != &on) t->SetIsOn(false);
}

}  // namespace engine
