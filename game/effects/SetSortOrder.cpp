/*
 * Applies the order once, in Start, and does nothing without a renderer.
 */
#include "game/effects/SetSortOrder.h"

#include "engine/render/Renderer.h"

PATROL_REFLECT(SetSortOrder) {
    type.field("layerID", &SetSortOrder::layerID);
}

void SetSortOrder::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetSortingOrder(layerID);
}
