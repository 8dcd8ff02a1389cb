#pragma once
// The root of a UI tree. A canvas covers the whole screen and scales its
// content from a reference resolution (1280×720 landscape by default):
//
//   ScaleWithScreenSize  scale = 2^lerp(log2(w / refW), log2(h / refH), match)
//                        match 0 follows the width, 1 the height, 0.5 (the
//                        default) the geometric mean of both, so a wider or a
//                        taller screen keeps the layout's proportions alike.
//   ConstantPixelSize    scale = scaleFactor
//
// A ScreenSpaceCamera canvas is laid out and hit-tested exactly like an overlay
// one; the renderer draws it at planeDistance in front of worldCamera (an opaque
// handle: render data belongs elsewhere). Without a camera it draws as an
// overlay. Drawing order between canvases: camera-space ones first, then
// overlays; within each, by sortingOrder, then by when they were first enabled.
// A canvas inside another one takes part in its parent's tree and order.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class UiSystem;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };
enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class Canvas final : public Behaviour {
    PATROL_OBJECT(Canvas, Behaviour);

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    Ref<Component> worldCamera;
    float planeDistance = 100;

    CanvasScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(CanvasScaleMode mode) { scaleMode_ = mode; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    // Reference pixels to screen pixels for a screen of that size.
    float ScaleFor(Vector2 screenSize) const;
    // No other canvas above it in the hierarchy.
    bool isRootCanvas() const;
    // Orders canvases that share a render mode and sorting order.
    uint64_t enableSerial() const { return enableSerial_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    CanvasScaleMode scaleMode_ = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1280, 720};
    float match_ = 0.5f;
    float scaleFactor_ = 1;
    uint64_t enableSerial_ = 0;  // set by the UI system on first enable
    UiSystem* registeredWith_ = nullptr;
};

}  // namespace engine
