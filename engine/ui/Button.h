#pragma once
// A button: clicking it, while it accepts input, runs onClick.

#include <string>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
    PATROL_OBJECT(Button, Selectable);

    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
    // Clicks it as the pointer would (EventSystem::Click); returns why it could
    // not, or empty text.
    std::string Click();
};

}  // namespace engine
