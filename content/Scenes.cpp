#include "content/Scenes.h"

#include "content/gameplay/GamePlayScene.h"
#include "content/maps/MapPreview.h"
#include "content/menu/MenuScene.h"
#include "content/sandbox/Sandbox.h"
#include "content/splash/Splash.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "game/boot/PrefsManager.h"

namespace content {
namespace {

// A scene started on its own (--scene, the driver's boot) draws at the stored
// graphics quality too, not only after the menu has applied it.
engine::SceneBuilder AtStoredQuality(void (*build)(engine::World&)) {
    return [build](engine::World& world) {
        engine::Device::Of(world).SetQualityLevel(PrefsManager::GetGameQuality());
        build(world);
    };
}

}  // namespace

void RegisterScenes(engine::World& world) {
    // The splash, menu and gameplay scenes register here as they are built.
    world.RegisterScene("Splash", AtStoredQuality(BuildSplash));
    world.RegisterScene("MenuScene_KT", AtStoredQuality(BuildMenuScene));
    world.RegisterScene("GamePlay_KT", AtStoredQuality(BuildGamePlayScene));
    world.RegisterScene("Sandbox", AtStoredQuality(BuildSandbox));
    maps::RegisterMapPreviews(world);
}

}  // namespace content
