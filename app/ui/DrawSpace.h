#pragma once
// From the UI model's screen to ImGui's: the model counts drawable pixels from
// the bottom-left corner, y up; ImGui counts window points from the top-left,
// y down (a point is several pixels on a high-density screen).

#include <imgui.h>

#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

namespace app::ui {

// Corners in ImGui points: `min` top-left, `max` bottom-right.
struct Box {
    ImVec2 min, max;
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    ImVec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
};

struct DrawSpace {
    float drawableWidth = 1280;
    float drawableHeight = 720;
    float pointsPerPixel = 1;

    ImVec2 ToPoint(engine::Vector2 pixel) const {
        return {pixel.x * pointsPerPixel, (drawableHeight - pixel.y) * pointsPerPixel};
    }
    Box ToBox(const engine::ScreenRect& rect) const {
        return {ToPoint({rect.xMin(), rect.yMax()}), ToPoint({rect.xMax(), rect.yMin()})};
    }
    float ToPoints(float pixels) const { return pixels * pointsPerPixel; }
};

}  // namespace app::ui
