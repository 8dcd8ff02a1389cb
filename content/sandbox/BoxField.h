#pragma once
// A generated scene for measuring the renderer: `boxes` coloured boxes on a
// grid in front of the main camera, with a ground and sunlight.

namespace engine {
class World;
}

namespace content {

void BuildBoxField(engine::World& world, int boxes);

}  // namespace content
