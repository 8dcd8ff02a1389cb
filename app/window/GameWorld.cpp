#include "app/window/GameWorld.h"

#include "content/Scenes.h"

namespace app::window {

std::unique_ptr<engine::World> MakeGameWorld(const GameWorldOptions& options) {
    engine::WorldOptions worldOptions;
    worldOptions.clock = std::make_unique<engine::RealClock>();
    worldOptions.prefs = engine::PrefsStore::Open(options.dataDir / "prefs.sqlite");
    worldOptions.seed = options.seed;
    auto world = std::make_unique<engine::World>(std::move(worldOptions));
    content::RegisterScenes(*world);
    if (!options.scene.empty()) {
        if (!world->LoadSceneNow(options.scene)) return nullptr;
    } else if (!world->SceneNames().empty()) {
        world->LoadSceneNow(world->SceneNames().front());
    }
    return world;
}

}  // namespace app::window
