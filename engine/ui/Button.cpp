/*
 * Runs onClick for accepted pointer clicks; Click() goes through the EventSystem instead of
 * invoking the event directly.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

PATROL_REFLECT(Button) {
    type.method("Click", &Button::Click);
}

void Button::OnPointerClick(const PointerEventData&) {
    if (AcceptsInput()) onClick.Invoke(*this, "onClick");
}

std::string Button::Click() {
    return EventSystem::Of(world()).Click(gameObject());
}

}  // namespace engine
