/*
 * Registers the image's sprite and fill settings for reflection and guards the fill amount.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

PATROL_REFLECT(Image) {
    type.property("sprite", &Image::sprite, &Image::SetSprite);
    type.property("type", &Image::type, &Image::SetType);
    type.property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
    type.property("fillMethod", &Image::fillMethod, &Image::SetFillMethod);
    type.property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin);
    type.property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise);
}

void Image::SetFillAmount(float amount) {
    // NaN is refused before clamping and the previous fill stays; other values are clamped, so 1.5
    // is stored as 1 and -0.2 as 0.
    if (std::isnan(amount)) {
        Debug::LogError("Image '" + gameObject().path() + "': fill amount is not a number");
        return;
    }
    fillAmount_ = math::Clamp01(amount);
}

}  // namespace engine
