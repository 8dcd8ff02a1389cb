#pragma once
// Scene references a screen may leave unset: the step that needs one is
// skipped when it is.

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace boot {

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

inline void SetEnabled(engine::Behaviour* behaviour, bool enabled) {
    if (behaviour) behaviour->SetEnabled(enabled);
}

}  // namespace boot
