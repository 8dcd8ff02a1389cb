#pragma once
// One prize sector of the fortune wheel, a child of its wheelPartsParent. Its
// fifth child carries the sector's prize sprite. When the pointer comes over
// it, it becomes the wheel's selected sector.

#include <vector>

#include "engine/core/World.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class DotForSound;

class WheelPart : public engine::Behaviour {
    PATROL_OBJECT(WheelPart, engine::Behaviour);

    engine::Ref<engine::Image> spRend;
    engine::Ref<engine::Text> valueText;  // optional: shows the prize name
    std::vector<engine::Ref<DotForSound>> pointCollider;
    int myIndex = 0;  // position among its siblings

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The pointer has come over this sector.
    void PointerEntered();
    // The sprite of child 4, or empty.
    std::string PrizeSprite() const;
};
