#pragma once
// The profile's picture picker: `SCROLpanel` lists the picture buttons; picking
// one shows its picture (`sprites`, in button order) on `panel` and
// `profilepanel`, closes the list and keeps the choice under "player", the
// profile's avatar, so the profile shows the same picture wherever it appears
// and after a restart.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class ButtonSelection : public engine::Behaviour {
    PATROL_OBJECT(ButtonSelection, engine::Behaviour);

    static inline engine::Ref<ButtonSelection> mange;  // set when it wakes

    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<std::string> sprites;
    engine::Ref<engine::Image> panel;
    engine::Ref<engine::Image> profilepanel;
    engine::Ref<engine::GameObject> SCROLpanel;
    engine::Ref<engine::Button> selectedButton;

    static constexpr std::string_view kPictureKey = "player";

    // Publishes `mange` and shows the kept picture.
    void Awake() override;
    void onpenal();
    void SelectButton(int buttonIndex);

    // The kept picture's number; 0 when none was picked.
    static int StoredPicture();

private:
    void ShowPicture(size_t picture);
};
