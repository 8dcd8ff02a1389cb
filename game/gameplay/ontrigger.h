#pragma once
// A fail zone: the player's car entering it fails the level
// (UiManagerObject_CV.ShowFail). The three flags are carried for the scene
// and change nothing.

#include "engine/core/World.h"

class ontrigger : public engine::Behaviour {
    PATROL_OBJECT(ontrigger, engine::Behaviour);

    bool isfailfor = false;
    bool forcoolision = false;
    bool fortriger = false;

    void OnTriggerEnter(engine::Collider& other) override;
};
