/*
 * Converts the angles once on waking, so a later change to KeepRot alone does not alter the held
 * rotation.
 */
#include "game/effects/KeepUpright.h"

#include "engine/core/Transform.h"

PATROL_REFLECT(KeepUpright) {
    type.field("KeepRot", &KeepUpright::KeepRot);
    type.field("WantedRot", &KeepUpright::WantedRot);
}

void KeepUpright::Awake() {
    WantedRot = engine::math::Euler(KeepRot);
}

void KeepUpright::LateUpdate() {
    transform().SetRotation(WantedRot);
}
