#pragma once
// Builds the scene loader object for scene builders: an object "SceneLoader"
// under `parent` (a root when null) carrying the SceneLoader, and its hidden
// loading canvas "SceneLoader/LoadingCanvas" (a full-screen panel, a title, a
// tip line, a progress bar and a percentage), drawn above every other canvas.
// Call it inside the scene builder (or World::Construct) so everything is wired
// before the loader wakes.

#include "platform/sceneloader/SceneLoader.h"

namespace sceneloader {

SceneLoader& BuildSceneLoader(engine::World& world, engine::Transform* parent);

}  // namespace sceneloader
