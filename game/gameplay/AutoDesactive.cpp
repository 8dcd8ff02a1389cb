/*
 * Hides the object through a delayed call that names its method.
 */
#include "game/gameplay/AutoDesactive.h"

#include "game/boot/SceneRefs.h"

PATROL_REFLECT(AutoDesactive) {
    type.field("effect", &AutoDesactive::effect);
    type.method("SetAutoDesactivate", &AutoDesactive::SetAutoDesactivate);
    type.method("Desactive", &AutoDesactive::Desactive);
}

void AutoDesactive::SetAutoDesactivate(float time) {
    // Drops the pending call first; otherwise the earlier countdown would still run out and hide
    // the object.
    CancelInvoke();
    Invoke("Desactive", time);
}

void AutoDesactive::Desactive() {
    gameObject().SetActive(false);
    boot::SetActive(effect, false);
}
