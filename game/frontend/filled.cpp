/*
 * Animates a bar with two values moved in step: `stratpoint` decides when to stop, and the image's
 * own fill amount is what gets drawn.
 */
#include "game/frontend/filled.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

PATROL_REFLECT(filled) {
    type.field("image", &filled::image);
    type.field("stratpoint", &filled::stratpoint);
    type.field("endpoint", &filled::endpoint);
    type.readonly("fillAmount", &filled::fillAmount);
    type.method("SetEndpoint", &filled::SetEndpoint);
}

namespace {
constexpr float kFullBar = 100;  // stat units across the whole bar
}

void filled::OnEnable() {
    const auto& children = transform().children();
    image = children.empty() ? nullptr : children.front()->gameObject().GetComponent<engine::Image>();
}

// `endpoint` is kept, so enabling the bar again replays the growth to the same value.
void filled::OnDisable() {
    SetFill(0);
    stratpoint = 0;
}

void filled::SetEndpoint(int v) {
    stratpoint = 0;
    endpoint = static_cast<float>(v);
    SetFill(0);
}

void filled::Update() {
    if (stratpoint >= endpoint) return;
    const float step = engine::Time::deltaTime() * kUnitsPerSecond;
    // The last step is not clamped. At 0.02 s per frame a step is 1.2 units, so a value of 50
    // stops after 42 steps at 50.4.
    stratpoint += step;
    SetFill(fillAmount() + step / kFullBar);
}

float filled::fillAmount() const {
    return image ? image->fillAmount() : 0.0f;
}

void filled::SetFill(float amount) {
    if (image) image->SetFillAmount(amount);
}
