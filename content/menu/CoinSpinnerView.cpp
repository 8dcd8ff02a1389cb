/*
 * Reads the disc's angle and section count from the spinner and turns them into a position and a
 * colour per tile; it writes nothing back.
 */
#include "content/menu/CoinSpinnerView.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/wheel/SpiningManager.h"

namespace content::menu {

PATROL_REFLECT(CoinSpinnerView) {
    type.field("spinner", &CoinSpinnerView::spinner);
    type.field("tiles", &CoinSpinnerView::tiles);
    type.field("radius", &CoinSpinnerView::radius);
}

void CoinSpinnerView::LateUpdate() {
    const SpiningManager* s = spinner.get();
    // Also keeps the division below from dividing by zero.
    if (!s || s->section <= 0) return;
    const float step = 360.0f / static_cast<float>(s->section);
    const float angle = s->DiscAngle();
    for (size_t i = 0; i < tiles.size(); ++i) {
        engine::RectTransform* tile = tiles[i].get();
        if (!tile) continue;
        // Angle 0 is the pointer at the top; angles grow anticlockwise.
        const float at = angle - step * static_cast<float>(i);
        const float r = at * engine::math::kDeg2Rad;
        // At 0 this is (0, radius), the top; at 90 it is (-radius, 0), the left.
        tile->SetAnchoredPosition({-std::sin(r) * radius, std::cos(r) * radius});
        auto* image = tile->gameObject().GetComponent<engine::Image>();
        if (!image || i >= tileColors.size()) continue;
        // Folds whole turns away: 350 counts as 10 degrees off, which with eight sections is
        // inside the 22.5 limit.
        const float off = std::fabs(std::remainder(at, 360.0f));
        // Starts from the stored colour, not the image's, so the lift never builds up over frames.
        const engine::Color c = tileColors[i];
        const float lift = off < step / 2 ? 0.25f : 0;
        image->SetColor({c.r + (1 - c.r) * lift, c.g + (1 - c.g) * lift, c.b + (1 - c.b) * lift, c.a});
    }
}

}  // namespace content::menu
