#pragma once
// Marks the picture the profile has in the picker's list: each picture
// button's "Chosen" child shows only on the picker's selected button.

#include "engine/core/World.h"

class ButtonSelection;

namespace content::menu {

class ProfilePictureView : public engine::Behaviour {
    PATROL_OBJECT(ProfilePictureView, engine::Behaviour);

    engine::Ref<ButtonSelection> picker;

    void LateUpdate() override;
};

}  // namespace content::menu
