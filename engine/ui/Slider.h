#pragma once
// A value between minValue and maxValue, set from code or by pressing and
// dragging along the slider's rect.

#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
    PATROL_OBJECT(Slider, Selectable);

    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); fires
    // onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Changing the range re-clamps the value, which may fire onValueChanged.
    void SetMinValue(float min);
    void SetMaxValue(float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    // The value as a fraction of the range, 0..1.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction) { direction_ = direction; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    // The value follows the pointer from the press on.
    bool ignoresDragThreshold() const override { return true; }

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void FollowPointer(Vector2 position);
    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
};

}  // namespace engine
