/*
 * Exposes colour and raycast targeting as reflected properties, and asks FrameOf for the rectangle
 * and canvas on each call, so the graphic itself stores neither.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace engine {

PATROL_REFLECT(Graphic) {
    type.property("color", &Graphic::color, &Graphic::SetColor);
    type.property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}
ScreenRect Graphic::rect() const {
    return FrameOf(transform()).rect;
}
Canvas* Graphic::canvas() const {
    return FrameOf(transform()).canvas;
}

}  // namespace engine
