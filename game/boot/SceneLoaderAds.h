#pragma once
// The game's addition to the scene loader, on the loader's object: once the
// loading bar reaches 0.85 it hides the medium banner (the next scene brings
// its own) and marks that an interstitial is no longer pending ("LoadInt" 1),
// once per load.

#include "engine/core/World.h"

namespace sceneloader {
class SceneLoader;
}

class SceneLoaderAds : public engine::Behaviour {
    PATROL_OBJECT(SceneLoaderAds, engine::Behaviour);

    bool bannerHidden = false;  // for the load under way

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<sceneloader::SceneLoader> loader_;
};
