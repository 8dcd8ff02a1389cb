/*
 * Lets the player pick a profile picture and brings the kept one back on waking. A pick runs from
 * SelectButton through ShowPicture and ends in the preferences, from where Awake reads it again
 * through StoredPicture. ShowPicture indexes `sprites` without a check, so both callers bound the
 * number first.
 */
#include "game/frontend/ButtonSelection.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/SceneRefs.h"

PATROL_REFLECT(ButtonSelection) {
    type.staticField("mange", &ButtonSelection::mange);
    type.field("buttons", &ButtonSelection::buttons);
    type.field("sprites", &ButtonSelection::sprites);
    type.field("panel", &ButtonSelection::panel);
    type.field("profilepanel", &ButtonSelection::profilepanel);
    type.field("SCROLpanel", &ButtonSelection::SCROLpanel);
    type.field("selectedButton", &ButtonSelection::selectedButton);
    type.method("onpenal", &ButtonSelection::onpenal);
    type.method("SelectButton", &ButtonSelection::SelectButton);
    type.staticMethod("StoredPicture", &ButtonSelection::StoredPicture);
}

int ButtonSelection::StoredPicture() {
    return engine::Prefs::GetInt(kPictureKey, 0);
}

void ButtonSelection::Awake() {
    mange = this;
    // A kept number past the pictures (an install with more of them) keeps
    // whatever the images show.
    const int kept = StoredPicture();
    // With no sprites at all, even the default 0 leaves here. The negative test has to precede the
    // cast to size_t below.
    if (kept < 0 || kept >= static_cast<int>(sprites.size())) return;
    const size_t picture = static_cast<size_t>(kept);
    if (picture < buttons.size()) selectedButton = buttons[picture];
    ShowPicture(picture);
}

void ButtonSelection::onpenal() {
    boot::SetActive(SCROLpanel, true);
}

void ButtonSelection::SelectButton(int buttonIndex) {
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(buttons.size())) return;
    selectedButton = buttons[static_cast<size_t>(buttonIndex)];
    if (!sprites.empty()) {
        // Buttons past the last sprite share it: with 8 buttons and 5 sprites, button 6 shows and
        // stores picture 4, so the next Awake selects button 4.
        const size_t picture = std::min(static_cast<size_t>(buttonIndex), sprites.size() - 1);
        ShowPicture(picture);
        engine::Prefs::SetInt(kPictureKey, static_cast<int>(picture));
        engine::Prefs::Save();
    }
    boot::SetActive(SCROLpanel, false);
}

void ButtonSelection::ShowPicture(size_t picture) {
    if (panel) panel->SetSprite(sprites[picture]);
    if (profilepanel) profilepanel->SetSprite(sprites[picture]);
}
