#pragma once
// The garage's name plate: shows the name of the car PlayerSelection_KT
// shows (its `current`), changing the text only when the car changes.

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
class Text;
}

namespace content::garage {

class ShownCarName : public engine::Behaviour {
    PATROL_OBJECT(ShownCarName, engine::Behaviour);

    std::vector<std::string> names;  // by vehicle number
    engine::Ref<engine::Text> label;

    void OnEnable() override;
    void Update() override;

private:
    int shown_ = -1;
};

}  // namespace content::garage
