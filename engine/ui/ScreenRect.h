#pragma once
// A rectangle in screen pixels. The UI works in the engine's screen convention:
// origin at the bottom-left corner, x to the right, y up (the window flips its
// top-left mouse coordinates before feeding them in).

#include "engine/core/Math.h"

namespace engine {

struct ScreenRect {
    float x = 0, y = 0;  // bottom-left corner
    float width = 0, height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges count as inside, so a point on a shared border hits the top widget.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Interiors meet; rects that only touch along an edge do not overlap.
    bool Overlaps(const ScreenRect& o) const {
        return xMin() < o.xMax() && o.xMin() < xMax() && yMin() < o.yMax() && o.yMin() < yMax();
    }

    bool operator==(const ScreenRect&) const = default;
};

}  // namespace engine
