/*
 * Registers the clip and its volume as fields for reflection.
 */
#include "game/frontend/ChangeBGMusic.h"

PATROL_REFLECT(ChangeBGMusic) {
    type.field("music", &ChangeBGMusic::music);
    type.field("volume", &ChangeBGMusic::volume);
}
