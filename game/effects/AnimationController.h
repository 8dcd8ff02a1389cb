#pragma once
// A bar that slides in and out: the ON button plays "ONbar" and swaps itself
// for the OFF button, the OFF button plays "Offbar" and swaps back. The
// animation controller stays off until first used, and a hidden bar is put
// back to "Offbar".

#include "engine/core/World.h"

namespace engine {
class Animator;
}

class AnimationController : public engine::Behaviour {
    PATROL_OBJECT(AnimationController, engine::Behaviour);

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> onbarbutton;
    engine::Ref<engine::GameObject> offbarbutton;

    void Start() override;
    void OnDisable() override;
    void PlayOnBarAnimation();
    void PlayOffBarAnimation();
};
