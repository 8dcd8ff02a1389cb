#pragma once
// Base of everything the UI draws: a colour, and whether the pointer can hit
// it. Only an enabled graphic on an active object can be hit.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
    PATROL_OBJECT(Graphic, Behaviour);

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* rectTransform() const;
    // In screen pixels (see RectTransform.h).
    ScreenRect rect() const;
    Canvas* canvas() const;

protected:
    explicit Graphic(Color color) : color_(color) {}

private:
    Color color_;
    bool raycastTarget_ = true;
};

}  // namespace engine
