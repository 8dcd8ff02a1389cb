#pragma once
// Draws a sprite (by name; the window maps names to artwork) as a flat
// rectangle in its object's XY plane, tinted by a colour.

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer final : public Renderer {
    PATROL_OBJECT(SpriteRenderer, Renderer);

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    // Local width and height; an unset sprite draws nothing.
    Vector2 size() const { return size_; }
    void SetSize(const Vector2& size);

protected:
    std::optional<LocalBounds> GetLocalBounds() const override;

private:
    std::string sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    Vector2 size_{1, 1};
    uint64_t sizeVersion_ = 1;
};

}  // namespace engine
