#pragma once
// Gives its object the tag `Tag` each time it is enabled.

#include <string>

#include "engine/core/World.h"

class ChangeTag : public engine::Behaviour {
    PATROL_OBJECT(ChangeTag, engine::Behaviour);

    std::string Tag = "TPSTrigger";

    void OnEnable() override;
};
