#include "content/Scenes.h"

#include "engine/core/World.h"

namespace content {

void RegisterScenes(engine::World&) {
    // The splash, menu and gameplay scenes register here as they are built.
}

}  // namespace content
