/*
 * Hides the object through a delayed call that can be restarted.
 */
#include "game/effects/AutoDesactiveEffect.h"

PATROL_REFLECT(AutoDesactiveEffect) {
    type.method("SetAutoDesactivate", &AutoDesactiveEffect::SetAutoDesactivate);
    type.method("Desactive", &AutoDesactiveEffect::Desactive);
}

void AutoDesactiveEffect::SetAutoDesactivate(float time) {
    // Without this, an earlier request would still fire and cut the new time short.
    CancelInvoke();
    Invoke("Desactive", time);
}

void AutoDesactiveEffect::Desactive() {
    gameObject().SetActive(false);
}
