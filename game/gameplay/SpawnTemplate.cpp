/*
 * Registers the component type; no field is exposed by name.
 */
#include "game/gameplay/SpawnTemplate.h"

PATROL_REFLECT(SpawnTemplate) {}
