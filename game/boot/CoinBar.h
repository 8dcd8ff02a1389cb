#pragma once
// A label that shows the coin balance, "$" followed by "COINSEARNED", every
// frame. Put it on an object with an engine::Text.

#include "engine/core/World.h"

namespace engine {
class Text;
}

class CoinBar : public engine::Behaviour {
    PATROL_OBJECT(CoinBar, engine::Behaviour);

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Text> label_;
};
