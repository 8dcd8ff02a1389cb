/*
 * Registers Specification with no reflected members, since ValueTraits carries its `Values`
 * instead.
 */
#include "game/frontend/Specification.h"

PATROL_REFLECT(Specification) {}
