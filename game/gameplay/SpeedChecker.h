#pragma once
// A speed gate. When the player's car enters it at 150 km/h or more (the
// dashboard's reading), the reward panel opens 1.5 s later (real time), 150
// coins are paid and the game goes to slow motion (0.2) until the panel's
// give-up button restores it. Slower, the HUD shows "NN TO SLOW" for 3 s.

#include "engine/core/Task.h"
#include "engine/core/World.h"

class SpeedChecker : public engine::Behaviour {
    PATROL_OBJECT(SpeedChecker, engine::Behaviour);

    static constexpr float kRewardSpeed = 150;  // km/h
    static constexpr int kRewardCoins = 150;
    static constexpr int kRewardDelayMilliseconds = 1500;
    static constexpr float kSlowMotion = 0.2f;
    static constexpr float kTooSlowSeconds = 3;

    void OnTriggerEnter(engine::Collider& other) override;
    void offPAnel();

private:
    engine::Task Reward();
    void TooSlow(float kmh);
};
