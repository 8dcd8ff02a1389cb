/*
 * Registers playerStats with reflection, listing no fields of its own.
 */
#include "game/garage/playerStats.h"

PATROL_REFLECT(playerStats) {}
