#include "app/window/GameWorld.h"

#include "content/Scenes.h"
#include "platform/adsdk/AdsPlatform.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/net/NetServices.h"

namespace app::window {

std::unique_ptr<engine::World> MakeGameWorld(GameWorldOptions options) {
    engine::WorldOptions worldOptions;
    worldOptions.clock = options.clock ? std::move(options.clock) : std::make_unique<engine::RealClock>();
    worldOptions.prefs = engine::PrefsStore::Open(options.dataDir / "prefs.sqlite");
    worldOptions.seed = options.seed;
    auto world = std::make_unique<engine::World>(std::move(worldOptions));
    // The simulated phone's ad networks and analytics read and write their files
    // (ads.json, remote_config.json, analytics.jsonl) beside the store.
    adsdk::AdsPlatform::Install(*world, {options.dataDir, adsdk::Delivery::Auto});
    analytics::AnalyticsServices::Install(*world, {.dataDirectory = options.dataDir});
    net::NetServices::Install(*world, {options.dataDir});  // downloads kept there too
    content::RegisterScenes(*world);
    if (!options.scene.empty()) {
        if (!world->LoadSceneNow(options.scene)) return nullptr;
    } else if (!world->SceneNames().empty()) {
        world->LoadSceneNow(world->SceneNames().front());
    }
    return world;
}

}  // namespace app::window
