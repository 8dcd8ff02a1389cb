#pragma once
// The parts of the widgets that the UI model does not draw as graphics of
// their own: a button's panel (when it has no image), a slider's track, fill
// and handle, a toggle's box and check, an input field's box, text and caret.
// Each is drawn in the widget's rect, in the theme, pressed or disabled as
// the look says.

#include <imgui.h>

#include "app/ui/DrawSpace.h"
#include "app/ui/FontSet.h"
#include "engine/core/Math.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace app::ui {

struct WidgetLook {
    bool pressed = false;
    bool disabled = false;
    float alpha = 1;  // of the canvas groups above
    float scale = 1;  // points per reference pixel

    // A theme colour as this widget shows it.
    engine::Color Tone(const engine::Color& color) const;
    ImU32 Packed(const engine::Color& color) const;
};

void PaintButtonPanel(ImDrawList& list, const Box& box, const WidgetLook& look);
void PaintSlider(ImDrawList& list, const Box& box, const engine::Slider& slider, const WidgetLook& look);
void PaintToggle(ImDrawList& list, const Box& box, const engine::Toggle& toggle, const WidgetLook& look);
void PaintInputField(ImDrawList& list, const Box& box, const engine::InputField& field, const WidgetLook& look,
                     const FontSet& fonts, float pointsPerPixel);

}  // namespace app::ui
