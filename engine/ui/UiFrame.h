#pragma once
// The rect an object lays its children out in, and the step from a parent's
// frame to a child's: the one rule both single-rect queries and the tree walk
// use, so they cannot disagree.

#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class Canvas;
class RectTransform;
class Transform;

struct UiFrame {
    ScreenRect rect;
    float scale = 1;           // reference pixels to screen pixels
    Canvas* canvas = nullptr;  // the root canvas; null outside any canvas
};

// `parent` is null at a hierarchy root. `canvas` and `rectTransform` are the
// object's own (either may be null).
UiFrame StepFrame(const UiFrame* parent, Canvas* canvas, const RectTransform* rectTransform, Vector2 screenSize);

// The frame of `transform`'s object, walking its parents.
UiFrame FrameOf(const Transform& transform);

}  // namespace engine
