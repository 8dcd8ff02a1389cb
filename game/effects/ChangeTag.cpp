/*
 * Reapplies the tag on every enabling, overwriting one set meanwhile.
 */
#include "game/effects/ChangeTag.h"

PATROL_REFLECT(ChangeTag) {
    type.field("Tag", &ChangeTag::Tag);
}

void ChangeTag::OnEnable() {
    gameObject().SetTag(Tag);
}
