#pragma once
// Switches a car between traffic handling (the traffic system drives it, a
// simple body and collider) and player handling (the vehicle controller,
// its wheels and the detailed body). The damage behaviour of AI cars
// ("DamgeForAi") follows the player handling when the car carries it.

#include "engine/core/World.h"

class ChangeWheelTrafficToPlayer : public engine::Behaviour {
    PATROL_OBJECT(ChangeWheelTrafficToPlayer, engine::Behaviour);

    engine::Ref<engine::GameObject> TrafficCarCollider;
    engine::Ref<engine::GameObject> PlayerCarCollider;
    engine::Ref<engine::GameObject> PlayerCarWheel;
    engine::Ref<engine::GameObject> TrafficCarBody;
    engine::Ref<engine::GameObject> PlayerCarBody;

    void ChangeToAI();
    void ChangeToPlayer();

private:
    void SetPlayerHandling(bool player);
};
