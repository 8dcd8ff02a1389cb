#pragma once
// A peg on the fortune wheel's rim: the pointer striking it ticks.

#include "engine/core/World.h"

namespace engine {
class Image;
}

class DotForSound : public engine::Behaviour {
    PATROL_OBJECT(DotForSound, engine::Behaviour);

    engine::Ref<engine::Image> pointSprite;  // its own image unless set

    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // The pointer has struck this peg.
    void Hit();
};
