/*
 * Builds a frame by recursing up to the hierarchy root, then applying StepFrame once per object on
 * the way back down.
 */
#include "engine/ui/UiFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiFrame StepFrame(const UiFrame* parent, Canvas* canvas, const RectTransform* rectTransform, Vector2 screenSize) {
    const ScreenRect screen{0, 0, screenSize.x, screenSize.y};
    // The topmost canvas takes the whole screen, whatever its own RectTransform or the parent
    // frame says. A canvas below it fails this test, so it is laid out like a plain object and
    // keeps the root's scale and canvas.
    if (canvas && (!parent || !parent->canvas)) return {screen, canvas->ScaleFor(screenSize), canvas};
    const UiFrame base = parent ? *parent : UiFrame{screen, 1, nullptr};
    if (!rectTransform) return base;
    return {rectTransform->LayoutIn(base.rect, base.scale), base.scale, base.canvas};
}

namespace {

UiFrame FrameOf(const Transform& transform, Vector2 screenSize) {
    const GameObject& object = transform.gameObject();
    if (const Transform* parent = transform.parent()) {
        const UiFrame above = FrameOf(*parent, screenSize);
        return StepFrame(&above, object.GetComponent<Canvas>(), object.GetComponent<RectTransform>(), screenSize);
    }
    return StepFrame(nullptr, object.GetComponent<Canvas>(), object.GetComponent<RectTransform>(), screenSize);
}

}  // namespace

UiFrame FrameOf(const Transform& transform) {
    return FrameOf(transform, UiSystem::ScreenSizeOf(transform.gameObject().world()));
}

}  // namespace engine
