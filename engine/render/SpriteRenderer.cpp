/*
 * Gives a sprite its local box and versions its size, so that the cached world bounds in Renderer
 * notice a resize.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {

PATROL_REFLECT(SpriteRenderer) {
    type.property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::SetSprite);
    type.property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor);
    type.property("flipX", &SpriteRenderer::flipX, &SpriteRenderer::SetFlipX);
    type.property("flipY", &SpriteRenderer::flipY, &SpriteRenderer::SetFlipY);
}

void SpriteRenderer::SetSize(const Vector2& size) {
    // Negative sides become 0.
    size_ = glm::max(size, Vector2(0));
    ++sizeVersion_;
}

std::optional<Renderer::LocalBounds> SpriteRenderer::GetLocalBounds() const {
    if (sprite_.empty()) return std::nullopt;
    // Half the size on each axis: 2 by 1 gives 1, 0.5 and no depth.
    return LocalBounds{{Vector3(0), Vector3(size_ * 0.5f, 0)}, this, sizeVersion_};
}

}  // namespace engine
