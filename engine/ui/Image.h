#pragma once
// A coloured rectangle showing a sprite (by name: the renderer owns artwork),
// optionally drawn partly as a fill gauge.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal = 0, Vertical, Radial90, Radial180, Radial360 };
// Where the fill starts, read in the method's terms: Horizontal uses Left or
// Right, Vertical Bottom or Top, Radial90 a corner, Radial180 and Radial360 an
// edge. An origin the method has no use for means the method's first one.
enum class FillOrigin { Left = 0, Right, Bottom, Top, BottomLeft, TopLeft, TopRight, BottomRight };

class Image final : public Graphic {
    PATROL_OBJECT(Image, Graphic);

    Image() : Graphic(Color::White()) {}

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Radial360;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool fillClockwise_ = true;
};

}  // namespace engine
