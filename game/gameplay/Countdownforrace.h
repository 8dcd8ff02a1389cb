#pragma once
// The start countdown of a level: on its first frame it shows `countimage`
// and counts `countdown` down to "GO!", one text per second of scaled time,
// then hides the text and the image.

#include "engine/core/World.h"

namespace engine {
class Text;
}

class Countdownforrace : public engine::Behaviour {
    PATROL_OBJECT(Countdownforrace, engine::Behaviour);

    int countdown = 3;  // seconds
    engine::Ref<engine::Text> countdowntext;
    engine::Ref<engine::GameObject> countimage;

    void Start() override;

private:
    engine::Routine CountDown();
};
