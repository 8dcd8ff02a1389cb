/*
 * Turns a stock UI panel into a backing for read-outs: a 0.62 alpha fill, the "panel" sprite and
 * no raycasts, all set on the Image that MakePanel must supply.
 */
#include "content/gameplay/HudCard.h"

#include "engine/ui/Image.h"

namespace content::gameplay {

engine::GameObject& HudCard(engine::World& world, const std::string& name, engine::Transform& parent,
                            const ui::Place& place) {
    constexpr engine::Color kHudCardColour{0.03f, 0.05f, 0.1f, 0.62f};
    engine::GameObject& card = ui::MakePanel(world, name, parent, place, kHudCardColour);
    card.GetComponent<engine::Image>()->SetSprite("panel");
    card.GetComponent<engine::Image>()->SetRaycastTarget(false);
    return card;
}

}  // namespace content::gameplay
