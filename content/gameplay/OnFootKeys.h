#pragma once
// The keyboard's and the pad's side of the on-screen get-in, get-out and
// jump buttons: E (the pad's Y) gets out of the driven car, or into the car
// whose handle the character stands at; the jump button's request reaches
// the character. Nothing happens while the game is paused or a level ended,
// and once a level has ended the character stops walking.

#include "engine/core/World.h"

namespace character {
class ThirdPersonCharacter;
}

namespace content::gameplay {

class OnFootKeys final : public engine::Behaviour {
    PATROL_OBJECT(OnFootKeys, engine::Behaviour);

    engine::Ref<character::ThirdPersonCharacter> walker;

    void Update() override;

private:
    static bool Pressed();
};

}  // namespace content::gameplay
