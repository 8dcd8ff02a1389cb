#pragma once
// The on-screen look pad: dragging a finger over this UI element feeds the
// look axes "Camera X" and "Camera Y" (pixels moved × sensitivity) for the
// frames it moves; they fall back to 0 when the finger rests or lifts. The
// on-foot camera reads them like any other axis, or through GetAxis.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace character {

inline constexpr std::string_view kLookAxisX = "Camera X";
inline constexpr std::string_view kLookAxisY = "Camera Y";

class OnScreenControls final : public engine::Behaviour, public engine::IDragHandler, public engine::IPointerUpHandler {
    PATROL_OBJECT(OnScreenControls, engine::Behaviour);

    float sensitivity = 0.05f;  // axis units per pixel per frame

    // The look axes and any other input axis, as this frame reads them.
    static float GetAxis(std::string_view name);
    // Feeds a look motion as a drag would, for one frame.
    void Look(engine::Vector2 pixels);
    engine::Vector2 look() const { return look_; }

    void OnDrag(const engine::PointerEventData& data) override;
    bool ignoresDragThreshold() const override { return true; }
    void OnPointerUp(const engine::PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Feed(engine::Vector2 value);
    engine::Vector2 look_{0};
    bool movedThisFrame_ = false;
};

}  // namespace character
