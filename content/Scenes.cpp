#include "content/Scenes.h"

#include "content/gameplay/GamePlayScene.h"
#include "content/maps/MapPreview.h"
#include "content/menu/MenuScene.h"
#include "content/sandbox/Sandbox.h"
#include "content/splash/Splash.h"
#include "engine/core/World.h"

namespace content {

void RegisterScenes(engine::World& world) {
    // The splash, menu and gameplay scenes register here as they are built.
    world.RegisterScene("Splash", BuildSplash);
    world.RegisterScene("MenuScene_KT", BuildMenuScene);
    world.RegisterScene("GamePlay_KT", BuildGamePlayScene);
    world.RegisterScene("Sandbox", BuildSandbox);
    maps::RegisterMapPreviews(world);
}

}  // namespace content
