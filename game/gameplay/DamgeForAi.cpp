/*
 * Contacts feed TakeDamage, and the tint and smoke are both worked out from the health that
 * remains, so resthelath has to reset all three together. The body starts untinted in Awake, and
 * Start then fills the health from maxHealth, replacing whatever currentHealth held before.
 */
#include "game/gameplay/DamgeForAi.h"

#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/DamageTint.h"

PATROL_REFLECT(DamgeForAi) {
    type.field("maxHealth", &DamgeForAi::maxHealth);
    type.field("currentHealth", &DamgeForAi::currentHealth);
    type.field("smokke", &DamgeForAi::smokke);
    type.field("bodyMaterial", &DamgeForAi::bodyMaterial);
    type.field("carHit", &DamgeForAi::carHit);
    type.field("color", &DamgeForAi::color);
    type.method("TakeDamage", &DamgeForAi::TakeDamage);
    type.method("resthelath", &DamgeForAi::resthelath);
}

void DamgeForAi::Awake() {
    SetTintAlpha(0);
    gameObject().SetActive(true);
}

void DamgeForAi::Start() {
    currentHealth = maxHealth;
}

void DamgeForAi::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
    carHit = true;
    TakeDamage(kBumpDamage);
}

void DamgeForAi::TakeDamage(float damageAmount) {
    currentHealth -= damageAmount;
    // With maxHealth 100, health 75 gives alpha 0.25. A maxHealth of zero or less gets the full
    // tint, which avoids dividing by zero.
    SetTintAlpha(maxHealth > 0 ? 1 - currentHealth / maxHealth : 1);
    if (currentHealth <= kSmokeHealth) boot::SetActive(smokke, true);
}

void DamgeForAi::resthelath() {
    currentHealth = maxHealth;
    boot::SetActive(smokke, false);
    SetTintAlpha(0);
}

void DamgeForAi::SetTintAlpha(float alpha) {
    gameplay::SetDamageTintAlpha(bodyMaterial.get(), color, alpha);
}
