/*
 * Keeps a list of enabled markers per world and finds the target marker closest to a point.
 * Markers enter the list when enabled and leave it when disabled. The list holds raw pointers, so
 * the registry also drops a marker when its component is destroyed.
 */
#include "platform/navigation/MapMarker.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"

namespace navigation {

PATROL_REFLECT(MapMarker) {
    type.field("kind", &MapMarker::kind);
    type.field("color", &MapMarker::color);
}

void MapMarker::OnEnable() {
    MarkerRegistry::Of(world()).Add(*this);
}
void MapMarker::OnDisable() {
    MarkerRegistry::Of(world()).Remove(*this);
}

MarkerRegistry& MarkerRegistry::Of(engine::World& world) {
    if (auto* found = world.GetSystem<MarkerRegistry>()) return *found;
    return world.AddSystem(std::make_unique<MarkerRegistry>());
}

void MarkerRegistry::Add(MapMarker& marker) {
    // A marker is listed once at most, so adding it again changes nothing.
    if (std::find(markers_.begin(), markers_.end(), &marker) == markers_.end()) markers_.push_back(&marker);
}

void MarkerRegistry::Remove(MapMarker& marker) {
    std::erase(markers_, &marker);
}

void MarkerRegistry::OnComponentDestroyed(engine::World&, engine::Component& component) {
    if (auto* marker = dynamic_cast<MapMarker*>(&component)) Remove(*marker);
}

MapMarker* MarkerRegistry::NearestTarget(const engine::Vector3& position) const {
    MapMarker* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (MapMarker* m : markers_) {
        if (m->kind != MarkerKind::Target) continue;
        const engine::Vector3 d = m->transform().position() - position;
        // Squared lengths order the same way as lengths and need no square root. The strict
        // comparison keeps the earlier marker on a tie.
        if (const float distance = glm::dot(d, d); distance < bestDistance) bestDistance = distance, best = m;
    }
    return best;
}

}  // namespace navigation
