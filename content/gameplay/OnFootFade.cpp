/*
 * Drives the alpha of the image on its own object: each enabling restarts the clock at opaque, and
 * Update then holds and fades it.
 */
#include "content/gameplay/OnFootFade.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace content::gameplay {

PATROL_REFLECT(OnFootFade) {
    type.field("holdSeconds", &OnFootFade::holdSeconds);
    type.field("fadeSeconds", &OnFootFade::fadeSeconds);
}

void OnFootFade::OnEnable() {
    shown_ = 0;
    SetAlpha(1);
}

// Real time: the switch runs on real-time waits, also under slow motion.
void OnFootFade::Update() {
    shown_ += engine::Time::unscaledDeltaTime();
    // With 0.2 and 0.3, 0.35 s gives 0.5, half clear; during the hold the value is negative and
    // clamps to 0.
    const float fading = fadeSeconds > 0 ? (shown_ - holdSeconds) / fadeSeconds : 1;
    SetAlpha(1 - std::clamp(fading, 0.0f, 1.0f));
}

void OnFootFade::SetAlpha(float alpha) {
    if (auto* image = GetComponent<engine::Image>()) {
        engine::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
    }
}

}  // namespace content::gameplay
