#pragma once
// The health of a player car. Each hard collision while driving costs 2; the
// body tint darkens as health drains, at 20 or less the car smokes, turns
// sluggish and the HUD's indicators go red, and at 0 the car is wrecked: its
// engine stops, the pursuit is called off and the repair panel opens. A
// repair (for coins or after an advert) restores everything.

#include <memory>

#include "engine/core/World.h"

namespace engine {
class Material;
class Rigidbody;
}  // namespace engine
class damgePart;

class Playerhitcar : public engine::Behaviour {
    PATROL_OBJECT(Playerhitcar, engine::Behaviour);

    static constexpr float kCollisionDamage = 2;
    static constexpr float kSmokeHealth = 20;
    static constexpr float kHitFlashSeconds = 0.5f;
    static constexpr float kSmokingDrag = 0.7f;
    static constexpr float kHealthyDrag = 0.05f;
    static constexpr int kRepairWaitMs = 5000;

    float maxHealth = 100;
    float currentHealth = 100;
    engine::Ref<engine::GameObject> smokke;   // shown at 20 health or less
    engine::Ref<engine::GameObject> Expoled;  // wreck effect, shown at 0 or less
    std::shared_ptr<engine::Material> bodyMaterial;
    bool cardestroy = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Givedamge();
    void TakeDamage(float damageAmount);
    void ResetHealth();
    void UpdateHealthUI();
    void ChangeUIColor(engine::Color value);
    void OnResetButtonClicked();
    // Starts the timed routine that ends the hit flash after `delay` scaled seconds.
    void ResetUIColor(float delay) { StartCoroutine(ResetUIColorAfter(delay)); }

    bool hit() const { return carHit; }

private:
    engine::Routine ResetUIColorAfter(float delay);
    engine::Task WaitAfterRepair();
    void Wreck();
    void SetTintAlpha(float alpha);
    void SetDrag(float drag, float angularDrag);
    void SetEngineRunning(bool running);
    static damgePart* Indicators();

    bool carHit = false;
    engine::Color color{1, 1, 1, 0};
};
