/*
 * Keeps the player's name and avatar in the preferences and steps through the avatar list. The
 * arrows call ShowPlayerNow, which sets `selectedPlayerValue`, and then slectavtar, which stores
 * it; the other way round, the previous avatar would be saved. Update reads the stored number
 * again each time, so the profile image also follows a picture stored by ButtonSelection, which
 * uses the same key.
 */
#include "game/frontend/Displaytext.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/boot/SceneRefs.h"
#include "game/frontend/SoundManagerCV.h"

PATROL_REFLECT(Displaytext) {
    type.field("Obj_Text", &Displaytext::Obj_Text);
    type.field("Display", &Displaytext::Display);
    type.field("Avtar", &Displaytext::Avtar);
    type.field("Avtarimage", &Displaytext::Avtarimage);
    type.field("nextBtn", &Displaytext::nextBtn);
    type.field("backBtn", &Displaytext::backBtn);
    type.field("selectedPlayerValue", &Displaytext::selectedPlayerValue);
    type.field("ActivePlayervalue", &Displaytext::ActivePlayervalue);
    type.field("CurrentPlayer", &Displaytext::CurrentPlayer);
    type.method("create", &Displaytext::create);
    type.method("slectavtar", &Displaytext::slectavtar);
    type.method("OnNextPressed", &Displaytext::OnNextPressed);
    type.method("OnBackPressed", &Displaytext::OnBackPressed);
    type.method("ShowPlayerNow", &Displaytext::ShowPlayerNow);
}

using boot::SetActive;

void Displaytext::Start() {
    if (Obj_Text) Obj_Text->SetText(engine::Prefs::GetString(kNameKey, ""));
}

// A stored avatar number outside the list (an older install with more
// avatars) leaves the image as it is.
void Displaytext::Update() {
    if (!Avtarimage) return;
    const int chosen = engine::Prefs::GetInt(kAvatarKey, 0);
    if (chosen < 0 || chosen >= static_cast<int>(Avtar.size()) || !Avtar[static_cast<size_t>(chosen)]) return;
    const auto* avatar = Avtar[static_cast<size_t>(chosen)]->GetComponent<engine::Image>();
    // The comparison keeps SetSprite to real changes, although this runs on every update.
    if (avatar && avatar->sprite() != Avtarimage->sprite()) Avtarimage->SetSprite(avatar->sprite());
}

void Displaytext::create() {
    // Without an input field the stored name becomes empty.
    const std::string name = Display ? Display->text() : std::string();
    if (Obj_Text) Obj_Text->SetText(name);
    engine::Prefs::SetString(kNameKey, name);
    engine::Prefs::Save();
}

void Displaytext::slectavtar() {
    engine::Prefs::SetInt(kAvatarKey, selectedPlayerValue);
    engine::Prefs::Save();
}

void Displaytext::OnNextPressed() {
    SoundManagerCV::PlayClickSound();
    // The cast comes before the subtraction, so an empty list gives -1 and even index 0 stops
    // here; in unsigned arithmetic it would wrap to a huge number.
    if (selectedPlayerValue >= static_cast<int>(Avtar.size()) - 1) return;
    ShowPlayerNow(selectedPlayerValue + 1);
    slectavtar();
}

void Displaytext::OnBackPressed() {
    SoundManagerCV::PlayClickSound();
    if (selectedPlayerValue <= 0) return;
    ShowPlayerNow(selectedPlayerValue - 1);
    slectavtar();
}

void Displaytext::ShowPlayerNow(int val) {
    const int last = static_cast<int>(Avtar.size()) - 1;
    if (val < 0 || val > last) {
        engine::Debug::LogError("Displaytext: no avatar " + std::to_string(val) + " (" + std::to_string(Avtar.size()) +
                                " avatars)");
        return;
    }
    ActivePlayervalue = val;
    // Hiding them all first makes the result independent of which avatar was active before.
    for (const auto& avatar : Avtar) SetActive(avatar, false);
    CurrentPlayer = Avtar[static_cast<size_t>(val)];
    SetActive(CurrentPlayer, true);
    SetActive(nextBtn, val != last);
    SetActive(backBtn, val == last || val > 0);
    selectedPlayerValue = val;
}
