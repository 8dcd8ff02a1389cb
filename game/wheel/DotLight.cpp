/*
 * Shows a named sprite on the lamp's Image, which is looked up on its own object in Awake or at
 * the first SetSprite, whichever comes first.
 */
#include "game/wheel/DotLight.h"

#include "engine/ui/Image.h"

PATROL_REFLECT(DotLight) {
    type.field("spRend", &DotLight::spRend);
}

void DotLight::Awake() {
    if (!spRend) spRend = GetComponent<engine::Image>();
}

// The wheel may switch lamps before they have woken.
void DotLight::SetSprite(const std::string& sprite) {
    if (!spRend) spRend = GetComponent<engine::Image>();
    if (engine::Image* image = spRend.get()) image->SetSprite(sprite);
}

bool DotLight::IsShowing(const std::string& sprite) const {
    const engine::Image* image = spRend.get();
    return image && image->sprite() == sprite;
}
