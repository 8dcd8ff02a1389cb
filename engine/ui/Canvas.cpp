/*
 * Checks canvas settings, converts a screen size into a UI scale and registers the canvas with the
 * world's UiSystem while it is enabled. A refused value is logged and the old one kept, so the
 * reference sides that ScaleFor divides by stay above zero.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/UiSystem.h"

namespace engine {

PATROL_REFLECT(Canvas) {
    type.property("renderMode", &Canvas::renderMode, &Canvas::SetRenderMode);
    type.property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder);
    type.field("worldCamera", &Canvas::worldCamera);
    type.field("planeDistance", &Canvas::planeDistance);
    type.property("scaleMode", &Canvas::scaleMode, &Canvas::SetScaleMode);
    type.property("matchWidthOrHeight", &Canvas::matchWidthOrHeight, &Canvas::SetMatchWidthOrHeight);
    type.property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor);
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // Written as a negated test so that NaN, which fails every comparison, is refused as well.
    if (!(resolution.x > 0 && resolution.y > 0)) {
        Debug::LogError("Canvas '" + gameObject().path() + "': reference resolution must be positive, got " +
                        NumberText(resolution.x) + "x" + NumberText(resolution.y));
        return;
    }
    referenceResolution_ = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    if (std::isnan(match)) {
        Debug::LogError("Canvas '" + gameObject().path() + "': matchWidthOrHeight is not a number");
        return;
    }
    match_ = math::Clamp01(match);
}

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0) || std::isinf(factor)) {
        Debug::LogError("Canvas '" + gameObject().path() + "': scale factor must be positive, got " +
                        NumberText(factor));
        return;
    }
    scaleFactor_ = factor;
}

float Canvas::ScaleFor(Vector2 screenSize) const {
    if (scaleMode_ == CanvasScaleMode::ConstantPixelSize) return scaleFactor_;
    // Blending logarithms makes doubling and halving cancel out. A 2560x720 screen against
    // 1280x720 gives 1 and 0, so match 0.5 yields 2^0.5, about 1.41. Both screen sides must be
    // positive.
    const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    return std::exp2(math::Lerp(logWidth, logHeight, match_));
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::OnEnable() {
    registeredWith_ = &UiSystem::Of(world());
    registeredWith_->Register(*this);
}

void Canvas::OnDisable() {
    // Leaves the same system it joined, and does nothing if it never registered.
    if (registeredWith_) registeredWith_->Unregister(*this);
    registeredWith_ = nullptr;
}

}  // namespace engine
