/*
 * Registers the component with no fields, as it holds none.
 */
#include "game/gameplay/Distance.h"

PATROL_REFLECT(Distance) {}
