#pragma once
// The blank image that covers a switch between walking and driving: fully
// dark while the cameras change over, then fading out before it is hidden,
// so the new view comes up instead of cutting in.

#include "engine/core/World.h"

namespace engine {
class Image;
}

namespace content::gameplay {

class OnFootFade final : public engine::Behaviour {
    PATROL_OBJECT(OnFootFade, engine::Behaviour);

    float holdSeconds = 0.2f;  // fully dark
    float fadeSeconds = 0.3f;  // then to clear; the image is hidden after 0.5 s

    void OnEnable() override;
    void Update() override;

private:
    void SetAlpha(float alpha);

    float shown_ = 0;
};

}  // namespace content::gameplay
