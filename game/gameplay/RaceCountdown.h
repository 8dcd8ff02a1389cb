#pragma once
// A race prompt: on its first frame it shows the starting value with the
// continue button and hides the fail panel; stopcountdown() swaps them.
// startcountdown() and countdown() do nothing: the race timer they were
// meant to run is not part of the game.
//
// `timervalu`, `circlimage`, `text`, `countinubutton` and `failpanel` are
// scene-set and read only by this behaviour.

#include <vector>

#include "engine/core/World.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RaceCountdown : public engine::Behaviour {
    PATROL_OBJECT(RaceCountdown, engine::Behaviour);

    int timervalu = 0;
    std::vector<engine::Ref<engine::Image>> circlimage;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> countinubutton;
    engine::Ref<engine::GameObject> failpanel;
    int timerint = 0;
    float timerfloat = 0;

    void Start() override;
    void stopcountdown();
    void startcountdown() {}
    void countdown() {}
};
