/*
 * Links a sector to its prize through its position among its siblings, so the order of the sectors
 * must match the wheel's prizes list. Start uses that position for the label, and a trigger
 * contact passes it to the wheel together with the sector's sprite.
 */
#include "game/wheel/WheelPart.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/wheel/DotForSound.h"
#include "game/wheel/FortuneWheel.h"

PATROL_REFLECT(WheelPart) {
    type.field("spRend", &WheelPart::spRend);
    type.field("valueText", &WheelPart::valueText);
    type.field("pointCollider", &WheelPart::pointCollider);
    type.field("myIndex", &WheelPart::myIndex);
    type.method("PointerEntered", &WheelPart::PointerEntered);
}

void WheelPart::Start() {
    myIndex = static_cast<int>(transform().GetSiblingIndex());
    FortuneWheel* wheel = FortuneWheel::Instance();
    // A sector beyond the end of prizes keeps the text it already has.
    if (valueText && wheel && myIndex < static_cast<int>(wheel->prizes.size()))
        valueText->SetText(wheel->prizes[static_cast<size_t>(myIndex)]);
}

void WheelPart::OnTriggerEnter(engine::Collider& /*other*/) {
    PointerEntered();
}

void WheelPart::PointerEntered() {
    FortuneWheel* wheel = FortuneWheel::Instance();
    if (!wheel) return;
    // Set before SetSelectedReward, so the wheel already holds the matching sprite when the reward
    // index arrives.
    wheel->selectedSprite = PrizeSprite();
    wheel->SetSelectedReward(static_cast<int>(transform().GetSiblingIndex()));
}

std::string WheelPart::PrizeSprite() const {
    const auto& children = transform().children();
    // Child 4 exists only from five children on; with fewer, or without an Image on it, the name
    // is empty.
    if (children.size() < 5) return {};
    const auto* image = children[4]->gameObject().GetComponent<engine::Image>();
    return image ? image->sprite() : std::string();
}
