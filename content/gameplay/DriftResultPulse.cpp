/*
 * Turns the animator's state and progress into colour, size and sideways offset of the result
 * text, recomputed from fixed resting values on every update so that nothing builds up.
 */
#include "content/gameplay/DriftResultPulse.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::gameplay {

PATROL_REFLECT(DriftResultPulse) {
    type.field("fontSize", &DriftResultPulse::fontSize);
}

namespace {

constexpr engine::Color kGood{1.0f, 0.82f, 0.2f, 1};
constexpr engine::Color kBad{1.0f, 0.3f, 0.28f, 1};
constexpr float kPop = 0.6f;      // extra size share at the start of a good result
constexpr float kShake = 14;      // reference pixels either way at the start of a bad result
constexpr float kShakeRate = 40;  // radians per unit of progress

}  // namespace

void DriftResultPulse::Awake() {
    text_ = GetComponent<engine::Text>();
    animator_ = GetComponent<engine::Animator>();
    // The resting place is read once, before any sway is applied; reading it later would make the
    // text wander.
    if (auto* rect = GetComponent<engine::RectTransform>()) restPosition_ = rect->anchoredPosition();
}

void DriftResultPulse::Update() {
    if (!text_ || !animator_) return;
    const float progress = std::clamp(animator_->normalizedTime(), 0.0f, 1.0f);
    const float fade = 1 - progress;
    const bool good = animator_->IsInState("PointGood");
    text_->SetColor(good ? kGood : kBad);
    // With a font size of 56 a good result starts at 90, is down to 64 halfway and ends at 56.
    const float grow = good ? kPop * fade * fade : 0.0f;
    text_->SetFontSize(std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * (1 + grow)))));
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        // The sway is zero at the start, makes about six swings and fades out by the end.
        const float sway = good ? 0.0f : kShake * fade * std::sin(progress * kShakeRate);
        rect->SetAnchoredPosition(restPosition_ + engine::Vector2{sway, 0});
    }
}

}  // namespace content::gameplay
