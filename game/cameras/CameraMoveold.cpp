/*
 * Registers the type, with no reflected members of its own.
 */
#include "game/cameras/CameraMoveold.h"

PATROL_REFLECT(CameraMoveold) {}
