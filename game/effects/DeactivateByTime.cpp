#include "game/effects/DeactivateByTime.h"

PATROL_REFLECT(DeactivateByTime) {
    type.field("DeactivateTime", &DeactivateByTime::DeactivateTime);
    type.method("DeactivateThis", &DeactivateByTime::DeactivateThis);
}

void DeactivateByTime::OnEnable() {
    Invoke("DeactivateThis", DeactivateTime);
}

// Cancelled so a quick hide-and-show restarts the full time instead of
// hiding early on the first activation's schedule.
void DeactivateByTime::OnDisable() {
    CancelInvoke("DeactivateThis");
}

void DeactivateByTime::DeactivateThis() {
    gameObject().SetActive(false);
}
