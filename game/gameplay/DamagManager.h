#pragma once
// The health of an enemy car. Pushing against it drains the overhead bar;
// when the bar runs out the car stops driving, the objective advances at
// once and a second later the car explodes: the explosion is placed where it
// stands and the car is removed. The player's driving controls, hidden at the
// moment of destruction, come back with the explosion while the level goes on.

#include "engine/core/World.h"

namespace engine {
class Image;
class Rigidbody;
}  // namespace engine

class DamagManager : public engine::Behaviour {
    PATROL_OBJECT(DamagManager, engine::Behaviour);

    static constexpr float kExplodeDelay = 1;
    static constexpr float kRemoveDelay = 0.2f;
    static constexpr float kWreckSlowdown = 0.9f;  // velocity kept per frame once destroyed

    float currentHp = 0;
    float TotalHp = 100;
    engine::Ref<engine::Image> healthBar;          // its parent object is the bar's frame
    engine::Ref<engine::GameObject> hud;           // the overhead display
    engine::Ref<engine::GameObject> InstialteCar;  // explosion placed when the car explodes

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Damage(float currentDamage);
    void ShowProgressBar(float currenthp);
    void Death();
    void ExplodeNow();

    bool dead() const { return isDeath; }

private:
    void GiveBackControls();

    engine::Ref<engine::Rigidbody> rb;
    engine::Color color{1, 1, 1, 1};
    bool isDeath = false;
};
