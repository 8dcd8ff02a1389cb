/*
 * Registers the behaviour and its text reference; nothing here writes the text.
 */
#include "game/gameplay/CheckSpeed.h"

#include "engine/ui/Text.h"

PATROL_REFLECT(CheckSpeed) {
    type.field("SpeedText", &CheckSpeed::SpeedText);
}
