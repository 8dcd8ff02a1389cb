#pragma once
// A point of interest shown on the minimap and, when it is the target, by
// the navigation arrow. Markers register with the world's MarkerRegistry
// while enabled.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace navigation {

enum class MarkerKind { Target, Coin, Police, Car, Other };

class MapMarker final : public engine::Behaviour {
    PATROL_OBJECT(MapMarker, engine::Behaviour);

    MarkerKind kind = MarkerKind::Target;
    engine::Color color{1, 0.85f, 0.1f, 1};

    void OnEnable() override;
    void OnDisable() override;
};

class MarkerRegistry final : public engine::System {
public:
    static MarkerRegistry& Of(engine::World& world);

    void Add(MapMarker& marker);
    void Remove(MapMarker& marker);
    const std::vector<MapMarker*>& markers() const { return markers_; }
    // The enabled target marker nearest to `position`; null without one.
    MapMarker* NearestTarget(const engine::Vector3& position) const;

    void OnComponentDestroyed(engine::World& world, engine::Component& component) override;

private:
    std::vector<MapMarker*> markers_;  // not owned; removed when disabled or destroyed
};

}  // namespace navigation
