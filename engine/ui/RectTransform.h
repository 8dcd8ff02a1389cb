#pragma once
// The layout of a UI object: a rectangle placed relative to its parent's rect.
//
// Every object has a Transform for its place in the hierarchy; a UI object also
// carries a RectTransform. Its rect in screen pixels follows from the parent
// chain up to the root canvas (whose rect is the whole screen):
//
//   anchor box   = parent rect at [anchorMin, anchorMax] (fractions, 0,0 = bottom-left)
//   size         = anchor box size + sizeDelta × scale
//   pivot point  = anchor box at `pivot`, moved by anchoredPosition × scale
//   rect         = the box of that size with `pivot` on the pivot point
//
// anchoredPosition and sizeDelta are in reference pixels; `scale` is the root
// canvas's (Canvas.h). An object without a RectTransform passes its parent's
// rect through; a RectTransform under no canvas lays out against the screen at
// scale 1. The Transform's own position, rotation and scale play no part.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
    PATROL_OBJECT(RectTransform, Component);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
    void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min, anchorMax_ = max; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

    // The rect's corners relative to the anchor box corners, in reference pixels:
    // for stretched anchors, the insets (left/bottom, and minus right/top).
    Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1) - pivot_); }
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    // This rect inside `parent`, with reference pixels scaled by `scale`.
    ScreenRect LayoutIn(const ScreenRect& parent, float scale) const;
    // In screen pixels, from the current screen size and the parent chain.
    ScreenRect rect() const;
    // The root canvas above (or on) this object; null when there is none.
    Canvas* canvas() const;

private:
    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 anchoredPosition_{0};
    Vector2 sizeDelta_{100};
};

// A new object carrying a RectTransform, under `parent` when given.
RectTransform& CreateUiObject(World& world, std::string name, Transform* parent = nullptr);
// The same, anchored at the parent's centre, `position` from it and `size` big.
RectTransform& CreateUiObject(World& world, std::string name, Transform* parent, Vector2 position, Vector2 size);

}  // namespace engine
