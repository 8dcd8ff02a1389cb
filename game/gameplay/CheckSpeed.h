#pragma once
// A speed display that shows nothing: the behaviour only carries its text
// widget. It once looked up the dashboard every frame without using it, so
// it has no per-frame step at all.

#include "engine/core/World.h"

namespace engine {
class Text;
}

class CheckSpeed : public engine::Behaviour {
    PATROL_OBJECT(CheckSpeed, engine::Behaviour);

    engine::Ref<engine::Text> SpeedText;
};
