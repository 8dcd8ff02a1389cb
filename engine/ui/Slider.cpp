/*
 * Keeps a number within a range and lets the pointer drive it. Value changes from setters, range
 * changes and dragging all end in Set, which constrains the number, ignores it if nothing changed
 * and then notifies. Pointer input is first turned into a fraction of the slider's rect.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiFrame.h"

namespace engine {

PATROL_REFLECT(Slider) {
    type.property("value", &Slider::value, &Slider::SetValue);
    type.property("minValue", &Slider::minValue, &Slider::SetMinValue);
    type.property("maxValue", &Slider::maxValue, &Slider::SetMaxValue);
    type.property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers);
    type.property("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue);
    type.property("direction", &Slider::direction, &Slider::SetDirection);
    type.method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

float Slider::Constrain(float value) const {
    // The two bounds may be given in reverse order; std::clamp requires the lower one first.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    value = std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    // NaN would pass through the clamp and, being unequal even to itself, would count as a change
    // on each call.
    if (std::isnan(value)) {
        Debug::LogError("Slider '" + gameObject().path() + "': value is not a number");
        return;
    }
    value = Constrain(value);
    // Compared after constraining: in a range of 0 to 1, setting 5 while the value is 1 fires
    // nothing.
    if (value == value_) return;
    // Stored before the event, so a listener that reads value() sees the new number.
    value_ = value;
    if (notify) onValueChanged.Invoke(*this, "onValueChanged", value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float min) {
    if (std::isnan(min)) {
        Debug::LogError("Slider '" + gameObject().path() + "': minValue is not a number");
        return;
    }
    minValue_ = min;
    // Raising the minimum to 0.5 with the value at 0.2 moves the value to 0.5 and notifies.
    Set(value_, true);
}

void Slider::SetMaxValue(float max) {
    if (std::isnan(max)) {
        Debug::LogError("Slider '" + gameObject().path() + "': maxValue is not a number");
        return;
    }
    maxValue_ = max;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful fraction, so it reads as 0.
    if (minValue_ == maxValue_) return 0;
    return math::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float fraction) {
    // For a range of 10 to 20, 0.25 gives 12.5; with whole numbers it becomes 13, and
    // normalizedValue() then reads 0.3.
    SetValue(math::Lerp(minValue_, maxValue_, fraction));
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (AcceptsInput()) FollowPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (AcceptsInput()) FollowPointer(data.position);
}

void Slider::FollowPointer(Vector2 position) {
    const ScreenRect area = FrameOf(transform()).rect;
    const bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    const float extent = horizontal ? area.width : area.height;
    // Guards the division below against a rect with no length along the slider.
    if (extent <= 0) return;
    float fraction = horizontal ? (position.x - area.x) / extent : (position.y - area.y) / extent;
    // These directions count from the far edge: 30 pixels into a width of 200 is 0.15, which
    // becomes 0.85.
    if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom)
        fraction = 1 - fraction;
    // A drag may leave the rect, so the fraction is held at the ends.
    SetNormalizedValue(math::Clamp01(fraction));
}

}  // namespace engine
