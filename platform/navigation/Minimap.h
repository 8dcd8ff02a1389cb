#pragma once
// The minimap: a round window of the city around the player, `metresShown`
// metres from centre to edge on a `radiusPixels` disc, turned so the player's
// heading points up. Roads (the lane points of a road network) are dots,
// the player the centre icon, markers coloured icons; anything beyond the
// edge is hidden. Icons are child UI objects, made once and reused.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace traffic {
class RoadNetwork;
}

namespace navigation {

class Minimap final : public engine::Behaviour {
    PATROL_OBJECT(Minimap, engine::Behaviour);

    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<traffic::RoadNetwork> roads;
    float metresShown = 120;
    float radiusPixels = 90;
    bool rotateWithPlayer = true;

    // Where a world point appears, in pixels from the map's centre.
    engine::Vector2 MapPosition(const engine::Vector3& world) const;
    bool IsOnMap(const engine::Vector3& world) const;
    size_t visibleMarkerCount() const { return visibleMarkers_; }
    size_t visibleRoadDotCount() const { return visibleRoads_; }

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Image& Icon(std::vector<engine::Ref<engine::Image>>& pool, size_t index, const char* name, float size);
    void Place(engine::Image& icon, const engine::Vector3& world, size_t& visibleCount);

    engine::Ref<engine::Image> playerIcon_;
    std::vector<engine::Ref<engine::Image>> roadDots_, markerIcons_;
    size_t visibleMarkers_ = 0, visibleRoads_ = 0;
};

}  // namespace navigation
