#pragma once
// The splash scene's start-up: the run-wide settings (analytics started, 60
// frames per second, a screen that never sleeps), then, 0.4 s in, the mark
// that the menu is reached from the splash, the menu scene handed to the scene
// loader, and the first interstitial asked for.

#include "engine/core/World.h"

namespace sceneloader {
class SceneLoader;
}

class Splash_KT : public engine::Behaviour {
    PATROL_OBJECT(Splash_KT, engine::Behaviour);

    engine::Ref<sceneloader::SceneLoader> sceneLoader;  // the splash scene's loader

    void Awake() override;
    void Start() override;
    engine::Routine changeScene();
};
