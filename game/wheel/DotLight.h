#pragma once
// A lamp on the fortune wheel's ring; the wheel switches its sprite.

#include "engine/core/World.h"

namespace engine {
class Image;
}

class DotLight : public engine::Behaviour {
    PATROL_OBJECT(DotLight, engine::Behaviour);

    engine::Ref<engine::Image> spRend;  // its own image unless set

    void Awake() override;
    void SetSprite(const std::string& sprite);
    bool IsShowing(const std::string& sprite) const;
};
