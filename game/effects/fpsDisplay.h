#pragma once
// A frame-time read-out: the smoothed frame time in milliseconds, the frames
// per second it makes and the physics step, in white across the screen
// 250 px below the top.

#include <string>

#include "engine/core/World.h"

namespace engine {
class Text;
}

class fpsDisplay : public engine::Behaviour {
    PATROL_OBJECT(fpsDisplay, engine::Behaviour);

    float deltaTime = 0;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnEnable() override;

    // "16.7 ms (60 fps)  0.02": one decimal of milliseconds, whole frames per
    // second, then the fixed step.
    static std::string Readout(float smoothedFrameTime, float fixedStep);
    const engine::Text* label() const { return label_.get(); }

private:
    engine::Ref<engine::Text> label_;
};
