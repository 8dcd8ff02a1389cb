/*
 * Draws the parts of the standard widgets straight into the given list, inside a box measured in
 * points. Sizes are mostly fractions of the box, with small minimums that keep thin strokes
 * visible on tiny widgets. Colours pass through WidgetLook, so the pressed, disabled and faded
 * states apply alike to all parts of a widget. Nothing is kept between calls: a widget's value is
 * read from the model each time it is drawn.
 */
#include "app/ui/WidgetPainter.h"

#include <algorithm>
#include <cfloat>

#include "app/ui/Shapes.h"
#include "app/ui/Theme.h"

namespace app::ui {

// Alpha is scaled last, on top of the fading that Disabled does itself: an opaque colour on a
// disabled widget in a group at 0.5 ends at 0.6 * 0.5 = 0.3.
engine::Color WidgetLook::Tone(const engine::Color& color) const {
    engine::Color c = pressed ? theme::Pressed(color) : color;
    if (disabled) c = theme::Disabled(c);
    return theme::WithAlpha(c, alpha);
}

ImU32 WidgetLook::Packed(const engine::Color& color) const {
    return theme::Pack(Tone(color));
}

void PaintButtonPanel(ImDrawList& list, const Box& box, const WidgetLook& look) {
    FillGradientPanel(list, box, look.Tone(theme::kBlue), theme::kCornerRadius * look.scale);
}

void PaintSlider(ImDrawList& list, const Box& box, const engine::Slider& slider, const WidgetLook& look) {
    using engine::SliderDirection;
    const SliderDirection direction = slider.direction();
    const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const float length = horizontal ? box.width() : box.height();
    const float cross = horizontal ? box.height() : box.width();
    // The knob's radius, held to a quarter of the length so that it keeps room to travel on a
    // short slider. A horizontal box of 200 by 40 gives min(18, 50) = 18.
    const float handle = std::max(1.0f, std::min(cross * 0.45f, length * 0.25f));
    const float track = std::max(2.0f, cross * 0.28f);
    const ImVec2 c = box.center();
    // Positions along the slider from its start, drawn toward the screen's right or up.
    auto at = [&](float along, float across) -> ImVec2 {
        // Screen y grows downward, so an unreversed vertical slider starts at box.max.y and
        // subtracts.
        if (horizontal) return {reversed ? box.max.x - along : box.min.x + along, c.y + across};
        return {c.x + across, reversed ? box.min.y + along : box.max.y - along};
    };
    auto span = [&](float from, float to, float halfWidth, ImU32 colour) {
        // On a reversed or vertical slider the two ends can come out swapped, hence the sorting
        // into a proper min and max corner.
        const ImVec2 a = at(from, -halfWidth), b = at(to, halfWidth);
        list.AddRectFilled({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}, colour,
                           halfWidth);
    };
    // The ends are inset by the knob's radius so that at rest it stays inside the box. In the 200
    // by 40 case the knob's centre runs from 18 to 182, and a value of 0.5 puts it at 100.
    const float start = handle, end = length - handle;
    const float value = start + std::clamp(slider.normalizedValue(), 0.0f, 1.0f) * std::max(0.0f, end - start);
    // Both ends reach half a thickness further to make room for the rounded caps, so the straight
    // part covers exactly the knob's travel.
    span(start - track * 0.5f, end + track * 0.5f, track * 0.5f, look.Packed(theme::Shade(theme::kNavy, 0.18f)));
    span(start - track * 0.5f, value, track * 0.5f, look.Packed(theme::kBlue));
    const ImVec2 knob = at(value, 0);
    const float radius = look.pressed ? handle * 1.08f : handle;
    list.AddCircleFilled(knob, radius, look.Packed(theme::kInk), 32);
    list.AddCircle(knob, radius, look.Packed(look.pressed ? theme::kAmber : theme::kBlue), 32,
                   std::max(1.5f, radius * 0.22f));
}

void PaintToggle(ImDrawList& list, const Box& box, const engine::Toggle& toggle, const WidgetLook& look) {
    const float side = std::min(box.width(), box.height()) * 0.84f;
    const float inset = (box.height() - side) * 0.5f;
    // The left margin matches the vertical one, but never exceeds what would centre the square. A
    // 200 by 40 box gives a side of 33.6 and a margin of 3.2; a 20 by 40 box gives 16.8 and
    // min(11.6, 1.6) = 1.6.
    const ImVec2 min{box.min.x + std::max(0.0f, std::min(inset, (box.width() - side) * 0.5f)), box.min.y + inset};
    const ImVec2 max{min.x + side, min.y + side};
    const float rounding = std::min(theme::kCornerRadius * 0.6f * look.scale, side * 0.3f);
    const bool on = toggle.isOn();
    list.AddRectFilled(min, max, look.Packed(on ? theme::kBlue : theme::kNavyRaised), rounding);
    list.AddRect(min, max, look.Packed(on ? theme::Shade(theme::kBlue, 0.3f) : theme::kSteel), rounding, 0,
                 std::max(1.5f, side * 0.07f));
    if (!on) return;
    const ImVec2 check[] = {{min.x + side * 0.22f, min.y + side * 0.52f},
                            {min.x + side * 0.42f, min.y + side * 0.72f},
                            {min.x + side * 0.78f, min.y + side * 0.30f}};
    list.AddPolyline(check, 3, look.Packed(theme::kInk), ImDrawFlags_None, std::max(2.0f, side * 0.13f));
}

void PaintInputField(ImDrawList& list, const Box& box, const engine::InputField& field, const WidgetLook& look,
                     const FontSet& fonts, float pointsPerPixel) {
    const bool focused = field.isFocused();
    const float rounding = theme::kCornerRadius * 0.75f * look.scale;
    list.AddRectFilled(box.min, box.max, look.Packed(theme::Shade(theme::kNavy, -0.15f)), rounding);
    list.AddRect(box.min, box.max, look.Packed(focused ? theme::kAmber : theme::kSteel), rounding, 0,
                 focused ? std::max(2.0f, look.scale * 2) : std::max(1.0f, look.scale * 1.5f));

    const float size = std::max(8.0f, box.height() * 0.5f);          // points
    // A box 40 points high at 0.5 points per pixel has text of 20 points, picked as a 40 pixel
    // face. The floor on the divisor keeps a zero density from dividing by zero.
    const float pixelSize = size / std::max(pointsPerPixel, 1e-3f);  // fonts are picked in pixels
    const ImFont* font = fonts.Pick(pixelSize, false);
    const float padding = box.height() * 0.28f;
    const std::string& text = field.text();
    const float width = font->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
    const float room = box.width() - 2 * padding;
    // While typing, the end of a long text stays in view.
    const float shift = focused && width > room ? width - room : 0;
    // Shifting left by the overflow puts the text's end on the right padding. In a 200 by 40 box
    // the padding is 11.2 and the room 177.6, so text 200 wide moves left by 22.4 and ends at
    // 188.8. Without focus the start of the text shows instead.
    const ImVec2 pen{box.min.x + padding - shift, box.center().y - size * 0.5f};
    // Clips at half the padding, intersected with the clip already in force, so long text cannot
    // run over the border.
    list.PushClipRect({box.min.x + padding * 0.5f, box.min.y}, {box.max.x - padding * 0.5f, box.max.y}, true);
    list.AddText(font, size, pen, look.Packed(theme::kInk), text.data(), text.data() + text.size());
    list.PopClipRect();
    if (!focused) return;
    // The caret stands one point after the last character and is drawn once the clip is popped, so
    // it is capped here at the same edge.
    const float caretX = std::min(pen.x + width + 1, box.max.x - padding * 0.5f);
    list.AddLine({caretX, box.min.y + box.height() * 0.22f}, {caretX, box.max.y - box.height() * 0.22f},
                 look.Packed(theme::kAmber), std::max(1.5f, look.scale * 2));
}

}  // namespace app::ui
