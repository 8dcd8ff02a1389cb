#pragma once
// The promotion tiles of a screen: the two status texts and one tile per
// game, each with a title, a short text and a picture (the game's initial on
// a coloured panel until its picture has arrived). They follow the promotion
// manager as its catalogue and pictures change; a tile without a game hides.
// `OpenTile(index)`, bound to each tile's button, opens that game's store page.

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PromoStrip : public engine::Behaviour {
    PATROL_OBJECT(PromoStrip, engine::Behaviour);

    engine::Ref<engine::Text> headline;
    engine::Ref<engine::Text> tagline;
    std::vector<engine::Ref<engine::GameObject>> tiles;
    std::vector<engine::Ref<engine::Text>> titles;
    std::vector<engine::Ref<engine::Text>> texts;
    std::vector<engine::Ref<engine::Image>> pictures;
    std::vector<engine::Ref<engine::Text>> initials;

    void OnEnable() override;
    void LateUpdate() override;
    void OpenTile(int index);

    // The sprite name under which game `index`'s picture is drawn.
    static std::string PictureSprite(const std::string& imageAddress);

private:
    void Show();
    int shown_ = 0;  // the manager's version on show
};
