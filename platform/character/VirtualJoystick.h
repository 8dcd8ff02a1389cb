#pragma once
// An on-screen stick: a UI element (with a graphic that takes pointer hits)
// that, while pressed, feeds its offset from the element's centre, as a share
// of `radius` pixels, to two input axes; letting go recentres it. The knob,
// when set, follows the finger.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class RectTransform;
}

namespace character {

class VirtualJoystick final : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IDragHandler,
                              public engine::IPointerUpHandler {
    PATROL_OBJECT(VirtualJoystick, engine::Behaviour);

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float radius = 80;  // pixels of travel for full deflection
    engine::Ref<engine::RectTransform> knob;

    engine::Vector2 value() const { return value_; }
    // Feeds a stick position (clamped to the unit circle) as a finger would.
    void SetValue(engine::Vector2 stick);

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    bool ignoresDragThreshold() const override { return true; }
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnDisable() override;

private:
    engine::Vector2 Centre() const;
    engine::Vector2 value_{0};
};

}  // namespace character
