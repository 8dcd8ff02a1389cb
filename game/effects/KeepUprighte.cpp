/*
 * Registers the second name, adding no fields or behaviour of its own.
 */
#include "game/effects/KeepUprighte.h"

PATROL_REFLECT(KeepUprighte) {}
