/*
 * Clears the listener-wide audio pause in Start and publishes the component through Main_INS.
 */
#include "game/frontend/Main_Menu_Script_Only.h"

#include "engine/audio/AudioListener.h"

PATROL_REFLECT(Main_Menu_Script_Only) {
    type.staticField("Main_INS", &Main_Menu_Script_Only::Main_INS);
}

void Main_Menu_Script_Only::Start() {
    engine::AudioListener::SetPause(false);
    Main_INS = this;
}
