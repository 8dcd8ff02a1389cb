/*
 * Compares each of the picker's buttons with its selected one every late update, so a changed
 * selection needs no call here.
 */
#include "content/menu/ProfilePictureView.h"

#include "engine/ui/Button.h"
#include "game/frontend/ButtonSelection.h"

namespace content::menu {

PATROL_REFLECT(ProfilePictureView) {
    type.field("picker", &ProfilePictureView::picker);
}

void ProfilePictureView::LateUpdate() {
    const ButtonSelection* p = picker.get();
    if (!p) return;
    for (const auto& button : p->buttons) {
        if (!button) continue;
        engine::Transform* mark = button->transform().Find("Chosen");
        const bool chosen = button == p->selectedButton;
        // SetActive is called on a change alone, and a button without the child is skipped.
        if (mark && mark->gameObject().activeSelf() != chosen) mark->gameObject().SetActive(chosen);
    }
}

}  // namespace content::menu
