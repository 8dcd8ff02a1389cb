/*
 * Projects road points and markers onto a disc around the player and shows them as pooled child
 * images. Each LateUpdate walks both lists, takes the icon with the same index from the matching
 * pool, and lets Place hide it or move it. MapPosition does the projection for Place and for
 * IsOnMap, so both agree on what lies inside the edge.
 */
#include "platform/navigation/Minimap.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/navigation/MapMarker.h"
#include "platform/traffic/RoadNetwork.h"

namespace navigation {

PATROL_REFLECT(Minimap) {
    type.field("playerTransform", &Minimap::playerTransform);
    type.field("roads", &Minimap::roads);
    type.field("metresShown", &Minimap::metresShown);
    type.field("radiusPixels", &Minimap::radiusPixels);
    type.field("rotateWithPlayer", &Minimap::rotateWithPlayer);
    type.readonly("visibleMarkerCount", &Minimap::visibleMarkerCount);
}

// Drops the height, turns the offset by the player's heading if asked, then scales metres to
// pixels. Without a player every point maps to the centre.
engine::Vector2 Minimap::MapPosition(const engine::Vector3& world) const {
    if (!playerTransform) return engine::Vector2{0};
    engine::Vector3 offset = world - playerTransform->position();
    engine::Vector2 flat{offset.x, offset.z};
    if (rotateWithPlayer) {
        const engine::Vector3 forward = playerTransform->forward();
        const float yaw = std::atan2(forward.x, forward.z);
        // Turn the world by -yaw so the heading points up the map.
        const float c = std::cos(yaw), s = std::sin(yaw);
        // Example: facing +x gives yaw 90°, so c = 0 and s = 1, and a point 10 m ahead, flat (10,
        // 0), becomes (0, 10), straight up.
        flat = engine::Vector2{c * flat.x - s * flat.y, s * flat.x + c * flat.y};
    }
    // With the defaults the scale is 90 / 120 = 0.75, so 60 m is 45 pixels. The lower bound of 1
    // keeps a zero or negative range from dividing by zero or mirroring the map.
    return flat * (radiusPixels / std::max(1.0f, metresShown));
}

bool Minimap::IsOnMap(const engine::Vector3& world) const {
    return glm::length(MapPosition(world)) <= radiusPixels;
}

void Minimap::Awake() {
    if (!GetComponent<engine::RectTransform>()) gameObject().AddComponent<engine::RectTransform>();
    auto& rect = engine::CreateUiObject(world(), "Player", &transform());
    rect.SetSizeDelta(engine::Vector2{12, 12});
    rect.SetAnchors(engine::Vector2{0.5f}, engine::Vector2{0.5f});
    auto* image = rect.gameObject().AddComponent<engine::Image>();
    image->SetColor(engine::Color{0.2f, 0.6f, 1, 1});
    playerIcon_ = engine::Ref<engine::Image>(image);
}

engine::Image& Minimap::Icon(std::vector<engine::Ref<engine::Image>>& pool, size_t index, const char* name,
                             float size) {
    // Grows the pool until the index exists and refills a slot whose image reference is no longer
    // set. The size is tested first, so the slot is read only when it exists.
    while (pool.size() <= index || !pool[index]) {
        auto& rect = engine::CreateUiObject(world(), name, &transform());
        rect.SetSizeDelta(engine::Vector2{size, size});
        rect.SetAnchors(engine::Vector2{0.5f}, engine::Vector2{0.5f});
        auto* image = rect.gameObject().AddComponent<engine::Image>();
        if (pool.size() <= index)
            pool.emplace_back(image);
        else
            pool[index] = engine::Ref<engine::Image>(image);
    }
    return *pool[index];
}

void Minimap::Place(engine::Image& icon, const engine::Vector3& world, size_t& visibleCount) {
    const engine::Vector2 at = MapPosition(world);
    const bool visible = glm::length(at) <= radiusPixels;
    // The active state is written only when it changes, as this runs for every dot in every frame.
    if (icon.gameObject().activeSelf() != visible) icon.gameObject().SetActive(visible);
    if (!visible) return;
    ++visibleCount;
    icon.rectTransform()->SetAnchoredPosition(at);
}

void Minimap::LateUpdate() {
    // Reset before the early return, so both counts read 0 while there is no player.
    visibleMarkers_ = visibleRoads_ = 0;
    if (!playerTransform) return;
    if (roads) {
        const size_t n = roads->pointCount();
        for (size_t i = 0; i < n; ++i) {
            engine::Image& dot = Icon(roadDots_, i, "Road", 4);
            Place(dot, roads->point(static_cast<uint32_t>(i)), visibleRoads_);
        }
    }
    const auto& markers = MarkerRegistry::Of(world()).markers();
    for (size_t i = 0; i < markers.size(); ++i) {
        engine::Image& icon = Icon(markerIcons_, i, "Marker", 10);
        // Icons belong to list positions, not to markers. When a marker leaves the list, later
        // ones move to other icons, so the colour has to be compared again each frame.
        if (icon.color() != markers[i]->color) icon.SetColor(markers[i]->color);
        Place(icon, markers[i]->transform().position(), visibleMarkers_);
    }
    // The pool keeps its size when markers go away. If five drop to three, icons 3 and 4 are
    // switched off here and wait for reuse.
    for (size_t i = markers.size(); i < markerIcons_.size(); ++i)
        if (markerIcons_[i] && markerIcons_[i]->gameObject().activeSelf())
            markerIcons_[i]->gameObject().SetActive(false);
}

}  // namespace navigation
