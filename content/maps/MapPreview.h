#pragma once
// Scenes for looking at the maps on their own: "MapPreview_<name>" shows the
// whole map from above; "MapDrive_<name>" puts a drivable car on it, seen by
// the follow camera (W A S D or the arrows, Space the handbrake).

namespace engine {
class World;
}

namespace content::maps {

void RegisterMapPreviews(engine::World& world);

}  // namespace content::maps
