#pragma once
// "Splash": the first scene of the build. The splash artwork (title, police
// badge, "Loading…"), Splash_KT wired to the scene's loader, and the objects
// that live for the whole run from here on: the ads object, the economy
// object Data_KT and the sound manager.

namespace engine {
class World;
}

namespace content {

void BuildSplash(engine::World& world);

}  // namespace content
