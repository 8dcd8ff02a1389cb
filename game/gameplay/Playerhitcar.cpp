/*
 * Keeps one car's health and shows it through body tint, smoke, drag and the HUD indicators.
 * Damage passes through TakeDamage, which picks between light damage, smoking and the wreck.
 * ResetHealth takes the car back to full health from any of these. The indicators belong to the
 * HUD and are shared by the cars, so Update lets only the selected car refresh them.
 */
#include "game/gameplay/Playerhitcar.h"

#include <cmath>
#include <string>

#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/DamageTint.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/damgePart.h"
#include "platform/vehicle/VehicleController.h"

PATROL_REFLECT(Playerhitcar) {
    type.field("maxHealth", &Playerhitcar::maxHealth);
    type.field("currentHealth", &Playerhitcar::currentHealth);
    type.field("smokke", &Playerhitcar::smokke);
    type.field("Expoled", &Playerhitcar::Expoled);
    type.field("bodyMaterial", &Playerhitcar::bodyMaterial);
    type.field("carHit", &Playerhitcar::carHit);
    type.field("color", &Playerhitcar::color);
    type.field("cardestroy", &Playerhitcar::cardestroy);
    type.method("Givedamge", &Playerhitcar::Givedamge);
    type.method("TakeDamage", &Playerhitcar::TakeDamage);
    type.method("ResetHealth", &Playerhitcar::ResetHealth);
    type.method("UpdateHealthUI", &Playerhitcar::UpdateHealthUI);
    type.method("ChangeUIColor", &Playerhitcar::ChangeUIColor);
    type.method("OnResetButtonClicked", &Playerhitcar::OnResetButtonClicked);
    type.method("ResetUIColor", &Playerhitcar::ResetUIColor);
}

// Looked up on each use and null without a HUD, so callers test the result; health and tint work
// without it.
damgePart* Playerhitcar::Indicators() {
    UiManagerObject_CV* hud = UiManagerObject_CV::instance.get();
    return hud ? hud->Damgeui.get() : nullptr;
}

// --- Lifecycle -------------------------------------------------------------------

void Playerhitcar::Awake() {
    SetTintAlpha(0);
}

void Playerhitcar::Start() {
    currentHealth = maxHealth;
    UpdateHealthUI();
    if (damgePart* ui = Indicators()) boot::SetActive(ui->repaiirebutton, false);
}

// Parked cars carry health too; the HUD shows the car in use.
void Playerhitcar::Update() {
    // Runs on each frame while carHit is set; ResetUIColorAfter clears it.
    if (carHit) ResetUIColor(kHitFlashSeconds);
    const LevelManager_CV* manager = LevelManager_CV::instace.get();
    // If no car is selected, or there is no manager, each car with this component writes to the
    // HUD.
    if (manager && manager->SelectedPlayer && manager->SelectedPlayer.get() != &gameObject()) return;
    UpdateHealthUI();
}

// --- Damage ----------------------------------------------------------------------

void Playerhitcar::Givedamge() {
    // Only this path sets carHit, so calling TakeDamage directly lowers health without starting
    // the hit flash.
    carHit = true;
    ChangeUIColor(engine::Color::Red());
    TakeDamage(kCollisionDamage);
}

void Playerhitcar::TakeDamage(float damageAmount) {
    currentHealth -= damageAmount;
    // The tint follows the health lost: 30 left of 100 gives 0.7. A maximum of zero would divide
    // by zero, so it gives the full tint instead.
    SetTintAlpha(maxHealth > 0 ? 1 - currentHealth / maxHealth : 1);
    damgePart* ui = Indicators();
    // A wreck skips the smoke step and the repair button below, since Wreck opens the repair panel
    // itself.
    if (currentHealth <= 0) {
        Wreck();
        return;
    }
    // Uses the same inclusive limit as the red colour in UpdateHealthUI, so smoke and red start at
    // the same health. Later hits just set the same state again.
    if (currentHealth <= kSmokeHealth) {
        boot::SetActive(smokke, true);
        SetDrag(kSmokingDrag, 0);
    }
    if (ui) boot::SetActive(ui->repaiirebutton, true);
    UpdateHealthUI();
}

// Each collision that lands at or below zero runs the whole wreck again.
void Playerhitcar::Wreck() {
    cardestroy = true;
    if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get()) hud->OnAnyPannelAppear();
    if (damgePart* ui = Indicators()) {
        // Hidden first so that the two panels are not shown together.
        boot::SetActive(ui->nocashpanel, false);
        boot::SetActive(ui->repairepenel, true);
    }
    boot::SetActive(Expoled, true);
    if (LevelManager_CV* manager = LevelManager_CV::instace.get()) {
        // Ends the pursuit: the police object is hidden and the direct children of AiFolder are
        // destroyed. ResetHealth does not bring them back.
        boot::SetActive(manager->PoliceCarAi, false);
        if (manager->AiFolder)
            for (engine::Transform* pursuer : manager->AiFolder->children()) world().Destroy(&pursuer->gameObject());
    }
    // The engine stays off until ResetHealth turns it on again.
    SetEngineRunning(false);
    UpdateHealthUI();
}

// --- Repair ----------------------------------------------------------------------

void Playerhitcar::ResetHealth() {
    cardestroy = false;
    // Must be restored before UpdateHealthUI below, which takes both the number and the colours
    // from it.
    currentHealth = maxHealth;
    boot::SetActive(Expoled, false);
    if (damgePart* ui = Indicators()) {
        boot::SetActive(ui->Policelight, false);
        boot::SetActive(ui->repaiirebutton, false);
        if (ui->policestars) ui->policestars->SetFillAmount(0);
    }
    SetEngineRunning(true);
    boot::SetActive(smokke, false);
    // Undoes the drag of the smoking stage, which would otherwise go on slowing the repaired car.
    SetDrag(kHealthyDrag, kHealthyDrag);
    UpdateHealthUI();
    OnResetButtonClicked();
    // The returned task is dropped, so ResetHealth does not wait for the pause.
    WaitAfterRepair();
}

// The repair ends with a real-time pause that changes nothing; kept so a
// repair lasts as long wherever it is awaited.
engine::Task Playerhitcar::WaitAfterRepair() {
    co_await engine::Delay{kRepairWaitMs};
}

// --- Display ---------------------------------------------------------------------

void Playerhitcar::UpdateHealthUI() {
    damgePart* ui = Indicators();
    if (!ui) return;
    // Only the text is rounded: a health of 0.4 reads 0 although the car is not wrecked yet. The
    // colour below uses the exact value.
    if (ui->healthText) ui->healthText->SetText(std::to_string(std::lround(currentHealth)));
    const engine::Color state = currentHealth <= kSmokeHealth ? engine::Color::Red() : engine::Color::Green();
    ChangeUIColor(state);
    if (ui->baseImage) ui->baseImage->SetColor(state);
}

// Routines resume after the frame's Update, so the red written here would
// show until the next frame's refresh; refreshing at once keeps the
// indicators on their threshold colours, as every other frame shows them.
engine::Routine Playerhitcar::ResetUIColorAfter(float delay) {
    co_await engine::WaitForSeconds{delay};
    carHit = false;
    ChangeUIColor(engine::Color::Red());
    UpdateHealthUI();
}

void Playerhitcar::ChangeUIColor(engine::Color value) {
    if (damgePart* ui = Indicators())
        if (ui->Carimage) ui->Carimage->SetColor(value);
}

// Clears the tint only; the health itself is restored in ResetHealth, which calls this as one of
// its steps.
void Playerhitcar::OnResetButtonClicked() {
    SetTintAlpha(0);
}

// --- Car -------------------------------------------------------------------------

void Playerhitcar::SetTintAlpha(float alpha) {
    gameplay::SetDamageTintAlpha(bodyMaterial.get(), color, alpha);
}

// Sets both values together, so callers must pass the angular drag too. Without a rigid body on
// this object nothing happens.
void Playerhitcar::SetDrag(float drag, float angularDrag) {
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetDrag(drag);
        body->SetAngularDrag(angularDrag);
    }
}

void Playerhitcar::SetEngineRunning(bool running) {
    if (auto* car = GetComponent<vehicle::VehicleController>()) car->engineRunning = running;
}
