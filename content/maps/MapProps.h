#pragma once
// Props several maps share: trees, pines, street lamps and cones. Trunks get
// a thin static collider, crowns and lamp heads are only drawn; lamps and
// cones stand still until a car knocks them over (MapKit::kKnockOverTag).

#include "content/maps/MapKit.h"

namespace content::maps {

void Tree(MapKit& kit, const engine::Vector3& base, float size, engine::Transform& parent);
// A fir; `snowy` whitens its branches.
void Pine(MapKit& kit, const engine::Vector3& base, float size, bool snowy, engine::Transform& parent);
// A post with its lamp over the road, reaching toward `yaw` (degrees).
void StreetLamp(MapKit& kit, const engine::Vector3& base, float yaw, engine::Transform& parent);
// A traffic cone, a light body that a car knocks over.
void TrafficCone(MapKit& kit, const engine::Vector3& base, engine::Transform& parent);

}  // namespace content::maps
