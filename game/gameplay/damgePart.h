#pragma once
// The HUD's damage and police indicators, kept on the object that holds them
// so the HUD, the level manager and the damage logic share one record.

#include "engine/core/World.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class damgePart : public engine::Behaviour {
    PATROL_OBJECT(damgePart, engine::Behaviour);

    engine::Ref<engine::GameObject> repaiirebutton;  // shown after damage
    engine::Ref<engine::GameObject> repairepenel;    // repair by advert or for coins
    engine::Ref<engine::GameObject> nocashpanel;     // not enough coins to repair
    engine::Ref<engine::GameObject> Repairetext;
    engine::Ref<engine::Text> healthText;
    engine::Ref<engine::Image> baseImage;
    engine::Ref<engine::Image> Carimage;
    engine::Ref<engine::GameObject> Policelight;  // shown while a pursuit is on
    engine::Ref<engine::Image> policestars;       // wanted level, fill 0..1
};
