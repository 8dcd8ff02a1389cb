/*
 * Registers TyresModel with reflection, listing no fields of its own.
 */
#include "game/garage/TyresModel.h"

PATROL_REFLECT(TyresModel) {}
