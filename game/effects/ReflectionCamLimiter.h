#pragma once
// Throttles the camera on its object (a reflection view) to `FPS` renders per
// second: the camera is switched on every 1 / `FPS` seconds and off again as
// soon as it has rendered.

#include "engine/core/World.h"
#include "engine/render/RenderBackend.h"

namespace engine {
class Camera;
}

class ReflectionCamLimiter : public engine::Behaviour, public engine::CameraRenderListener {
    PATROL_OBJECT(ReflectionCamLimiter, engine::Behaviour);

    float FPS = 5;
    engine::Ref<engine::Camera> renderCam;

    void Start() override;
    void OnDestroy() override;
    void OnPostRender(engine::Camera& camera) override;
    void EnableCamera();
};
