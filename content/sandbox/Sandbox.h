#pragma once
// "Sandbox": a first scene to look at until the game's own scenes exist. A
// ground, a few dozen coloured buildings and columns, a ramp, sunlight, the
// main camera looking down the street, and a title with a button on top.

namespace engine {
class World;
}

namespace content {

void BuildSandbox(engine::World& world);

}  // namespace content
