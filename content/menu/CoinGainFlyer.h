#pragma once
// Shows a coin gain: when the balance ("COINSEARNED") grows, a "+N" label
// rises from the middle of the screen and flies to the balance label that is
// on screen, fading as it lands. Gains while one is flying add to it. Runs on
// unscaled time, so a paused game still shows it.

#include <vector>

#include "engine/core/World.h"

namespace engine {
class Text;
}

namespace content::menu {

class CoinGainFlyer : public engine::Behaviour {
    PATROL_OBJECT(CoinGainFlyer, engine::Behaviour);

    engine::Ref<engine::Text> label;                 // hidden between flights; anchored at the canvas' bottom-left
    std::vector<engine::Ref<engine::Text>> targets;  // balance labels, the first one on screen is aimed at
    float seconds = 1.2f;                            // one flight

    void OnEnable() override;
    void Update() override;

private:
    void Launch(int gain);
    void Fly(float progress);

    int lastBalance_ = 0;
    int flying_ = 0;  // the gain on its way; 0: none
    float elapsed_ = 0;
    engine::Vector2 from_{0}, to_{0};  // in the label canvas' reference pixels
};

}  // namespace content::menu
