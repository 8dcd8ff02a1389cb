#pragma once
// Makes sure sound is not left paused when the menu starts (a pause panel of
// the gameplay scene may have paused the listener before the menu loaded).

#include "engine/core/World.h"

class Main_Menu_Script_Only : public engine::Behaviour {
    PATROL_OBJECT(Main_Menu_Script_Only, engine::Behaviour);

    static inline engine::Ref<Main_Menu_Script_Only> Main_INS;  // set on its first frame

    void Start() override;
};
