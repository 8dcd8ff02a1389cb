#pragma once
// Switches a canvas to camera space while enabled and back to a screen
// overlay while disabled. The last one awake is `inctance`.

#include "engine/core/World.h"

namespace engine {
class Canvas;
}

class ChangeCanvas : public engine::Behaviour {
    PATROL_OBJECT(ChangeCanvas, engine::Behaviour);

    engine::Ref<engine::Canvas> CanvasMode;
    static inline engine::Ref<ChangeCanvas> inctance;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
