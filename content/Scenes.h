#pragma once
// The game's scenes in build order, and everything else a world needs before
// the first scene loads.

namespace engine {
class World;
}

namespace content {

void RegisterScenes(engine::World& world);

}  // namespace content
