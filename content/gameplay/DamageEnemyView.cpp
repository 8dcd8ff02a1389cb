/*
 * Each late update reads the health bar's fill amount and, only when it differs from the last one
 * shown, resizes and recolours the fill and switches smoke and fire. The board is turned on every
 * pass, since the camera can move while the health stands still.
 */
#include "content/gameplay/DamageEnemyView.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace content::gameplay {

PATROL_REFLECT(DamageEnemyView) {
    type.field("healthBar", &DamageEnemyView::healthBar);
    type.field("board", &DamageEnemyView::board);
    type.field("fill", &DamageEnemyView::fill);
    type.field("smoke", &DamageEnemyView::smoke);
    type.field("fire", &DamageEnemyView::fire);
    type.field("width", &DamageEnemyView::width);
}

namespace {

constexpr engine::Color kFull{0.2f, 0.9f, 0.25f, 1};
constexpr engine::Color kHalf{1.0f, 0.85f, 0.1f, 1};
constexpr engine::Color kEmpty{0.95f, 0.15f, 0.1f, 1};
constexpr float kMinimumScale = 0.001f;  // a zero scale would make a degenerate mesh

engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void DamageEnemyView::LateUpdate() {
    const float share = healthBar ? healthBar->fillAmount() : 1;
    if (share != shownShare_) {
        shownShare_ = share;
        ShowShare(share);
    }
    if (board) {
        if (const engine::Camera* camera = engine::Camera::main()) {
            // Dropping the camera's pitch keeps the bar upright when seen from above.
            const engine::Vector3 forward = camera->transform().forward();
            board->SetRotation(engine::math::LookRotation(engine::Vector3{forward.x, 0, forward.z}));
        }
    }
}

// Moving the fill dirties its transform: done only when the amount changes.
void DamageEnemyView::ShowShare(float share) {
    // With a width of 2 and a share of 0.25, a unit-wide mesh shrinks to 0.5 and its centre moves
    // to -0.75, so it spans -1 to -0.5 and the left edge stays put.
    if (fill) {
        const engine::Vector3 scale = fill->localScale();
        fill->SetLocalScale({width * std::max(share, kMinimumScale), scale.y, scale.z});
        const engine::Vector3 at = fill->localPosition();
        fill->SetLocalPosition({-width * (1 - share) / 2, at.y, at.z});
    }
    // Both blends meet at kHalf when the share is 0.5, so the colour never jumps.
    if (fillPaint)
        fillPaint->SetColor(share > 0.5f ? Mix(kHalf, kFull, (share - 0.5f) * 2) : Mix(kEmpty, kHalf, share * 2));
    Show(smoke, share < kSmokeShare);
    Show(fire, share < kFireShare);
}

}  // namespace content::gameplay
