#pragma once
// The light health model of AI and traffic cars: a bump from the player's car
// costs a little health, the body tint darkens as it drains and the car
// smokes once it is low. Nothing destroys the car.

#include <memory>

#include "engine/core/World.h"

namespace engine {
class Material;
}

class DamgeForAi : public engine::Behaviour {
    PATROL_OBJECT(DamgeForAi, engine::Behaviour);

    static constexpr float kBumpDamage = 0.2f;
    static constexpr float kSmokeHealth = 20;

    float maxHealth = 100;
    float currentHealth = 100;
    engine::Ref<engine::GameObject> smokke;
    std::shared_ptr<engine::Material> bodyMaterial;  // tint: alpha grows as health drains

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void TakeDamage(float damageAmount);
    void resthelath();

    bool hit() const { return carHit; }

private:
    void SetTintAlpha(float alpha);

    bool carHit = false;
    engine::Color color{1, 1, 1, 0};
};
