/*
 * Turns the state of a FortuneWheel into UI positions and colours once a frame. It reads the
 * wheel's angle, step and selected index, and puts tile and peg number i on circles round the
 * disc's middle. Lamps are placed by their own rotation instead. Nothing is written back to the
 * wheel, so the view can be changed without touching the result of a spin.
 */
#include "content/menu/WheelScreenView.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/wheel/DotLight.h"
#include "game/wheel/FortuneWheel.h"

namespace content::menu {

// tileColors is not listed, so it is filled only by the code that builds the screen. LateUpdate
// checks its size and leaves a tile's colour alone where there is no entry.
PATROL_REFLECT(WheelScreenView) {
    type.field("wheel", &WheelScreenView::wheel);
    type.field("tiles", &WheelScreenView::tiles);
    type.field("pegs", &WheelScreenView::pegs);
    type.field("tileRadius", &WheelScreenView::tileRadius);
    type.field("pegRadius", &WheelScreenView::pegRadius);
    type.field("lampRadius", &WheelScreenView::lampRadius);
}

namespace {

// Angle 0 is the pointer at the top; angles grow anticlockwise.
engine::Vector2 OnCircle(float degrees, float radius) {
    // 0 degrees gives (0, radius), straight up, and 90 gives (-radius, 0), to the left. The minus
    // sign makes the angles run anticlockwise.
    const float r = degrees * engine::math::kDeg2Rad;
    return {-std::sin(r) * radius, std::cos(r) * radius};
}

// Moves each channel towards 1 by the share given: 0.3 with 0.45 becomes 0.3 + 0.7 * 0.45 = 0.615.
// With a share from 0 to 1 no channel passes 1, and alpha is kept.
engine::Color Brighter(engine::Color c, float by) {
    return {c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a};
}

}  // namespace

void WheelScreenView::LateUpdate() {
    const FortuneWheel* w = wheel.get();
    if (!w) return;
    const float angle = w->WheelAngle();
    const float step = static_cast<float>(w->anglePerReward);
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Each later sector lies one step further clockwise. With a step of 30 and the wheel at
        // 60, sector 2 comes out at 0, under the pointer.
        const float at = angle - step * static_cast<float>(i);
        if (engine::RectTransform* tile = tiles[i].get()) {
            tile->SetAnchoredPosition(OnCircle(at, tileRadius));
            if (auto* image = tile->gameObject().GetComponent<engine::Image>(); image && i < tileColors.size()) {
                // Only a turning wheel has a bright tile; once it stops, every tile gets its own
                // colour back. The comparison relies on tiles being in prize order.
                const bool under = w->spinning && static_cast<int>(i) == w->SelectedReward();
                image->SetColor(under ? Brighter(tileColors[i], 0.45f) : tileColors[i]);
            }
        }
        // The peg sits half a step past its tile, on the border with the next: with a step of 30
        // and the tile at 0, the peg is at -15 and the next tile at -30.
        if (i < pegs.size())
            if (engine::RectTransform* peg = pegs[i].get())
                peg->SetAnchoredPosition(OnCircle(at - step / 2, pegRadius));
    }
    // The second entry is the "on" sprite; it is read only when the list is long enough.
    const std::string on = w->dots.size() > 1 ? w->dots[1] : std::string();
    for (const auto& ref : w->lightObjs) {
        DotLight* lamp = ref.get();
        if (!lamp) continue;
        // A lamp stores its place on the ring as its z rotation, which is turned into a position
        // here.
        if (auto* rect = lamp->gameObject().GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(OnCircle(lamp->transform().localEulerAngles().z, lampRadius));
        if (auto* image = lamp->gameObject().GetComponent<engine::Image>())
            image->SetColor(lamp->IsShowing(on) ? engine::Color{1, 0.9f, 0.35f, 1}
                                                : engine::Color{0.35f, 0.28f, 0.2f, 1});
    }
}

}  // namespace content::menu
