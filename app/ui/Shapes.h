#pragma once
// Filled shapes the UI is made of, on top of ImDrawList's own.

#include <imgui.h>

#include "app/ui/DrawSpace.h"
#include "app/ui/FillShape.h"
#include "engine/core/Math.h"

namespace app::ui {

// A rounded panel lit from above: lighter at the top, darker at the bottom.
void FillGradientPanel(ImDrawList& list, const Box& box, const engine::Color& color, float rounding);

// `shape` (in the unit square, y up) stretched over `box`. The fan is drawn as
// it is, without anti-aliased seams between its triangles.
void FillFan(ImDrawList& list, const FillShape& shape, const Box& box, ImU32 color);

}  // namespace app::ui
