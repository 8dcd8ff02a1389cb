#pragma once
// The splash screen's canvas: a night-blue backdrop, a police badge of two
// shapes, the title "PATROL" and "Loading…".

namespace engine {
class Canvas;
class World;
}  // namespace engine

namespace content {

engine::Canvas& BuildSplashArtwork(engine::World& world);

}  // namespace content
