#pragma once
// Plays the drift end text's two animation states on the text itself: a good
// result pops in large and settles in gold, a bad one shakes in red. Reads
// the state and its progress from the Animator on the same object.

#include "engine/core/World.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace content::gameplay {

class DriftResultPulse : public engine::Behaviour {
    PATROL_OBJECT(DriftResultPulse, engine::Behaviour);

    int fontSize = 56;  // at rest

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Animator> animator_;
    engine::Vector2 restPosition_{0};
};

}  // namespace content::gameplay
