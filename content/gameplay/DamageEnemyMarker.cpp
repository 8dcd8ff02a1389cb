/*
 * Switches the linked car object on, if it isn't already, whenever the marker is enabled.
 */
#include "content/gameplay/DamageEnemyMarker.h"

namespace content::gameplay {

PATROL_REFLECT(DamageEnemyMarker) {
    type.field("car", &DamageEnemyMarker::car);
}

void DamageEnemyMarker::OnEnable() {
    if (car && !car->activeSelf()) car->SetActive(true);
}

}  // namespace content::gameplay
