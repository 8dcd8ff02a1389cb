/*
 * Registers UiPanel's settings with reflection, each under its member's own name.
 */
#include "engine/ui/UiPanel.h"

#include "engine/core/GameObject.h"

namespace engine {

PATROL_REFLECT(UiPanel) {
    type.field("modal", &UiPanel::modal);
    type.field("cancelButton", &UiPanel::cancelButton);
    type.field("firstSelected", &UiPanel::firstSelected);
}

}  // namespace engine
