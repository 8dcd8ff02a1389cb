#pragma once
// The part of a filled image that shows, in the image's unit square ((0, 0)
// bottom-left, (1, 1) top-right), as a fan: every triangle (points[0],
// points[i], points[i + 1]) lies inside the square, so the fan can be drawn
// as it is even when the shape is not convex (a radial fill past a half).
//
//   Horizontal  from the Left or Right edge;  Vertical  from the Bottom or Top
//   Radial90    around a corner, sweeping the quarter between its two edges
//   Radial180   around the middle of an edge, sweeping the half turn over it
//   Radial360   around the centre, starting toward the origin edge
//
// Clockwise is as seen on the screen. An origin the method has no use for
// stands for the method's first one in the FillOrigin order (Left, Bottom,
// BottomLeft, and Left for the radial edges).

#include <array>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace app::ui {

struct FillShape {
    std::array<engine::Vector2, 8> points{};
    int count = 0;  // fewer than 3: nothing shows
};

FillShape ComputeFill(engine::FillMethod method, engine::FillOrigin origin, bool clockwise, float amount);

}  // namespace app::ui
