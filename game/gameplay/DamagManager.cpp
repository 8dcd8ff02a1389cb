#include "game/gameplay/DamagManager.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/LevelProperties_KT.h"
#include "game/gameplay/SpawnTemplate.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/VehicleController.h"

PATROL_REFLECT(DamagManager) {
    type.field("currentHp", &DamagManager::currentHp);
    type.field("TotalHp", &DamagManager::TotalHp);
    type.field("healthBar", &DamagManager::healthBar);
    type.field("hud", &DamagManager::hud);
    type.field("InstialteCar", &DamagManager::InstialteCar);
    type.field("rb", &DamagManager::rb);
    type.field("color", &DamagManager::color);
    type.field("isDeath", &DamagManager::isDeath);
    type.method("Damage", &DamagManager::Damage);
    type.method("ShowProgressBar", &DamagManager::ShowProgressBar);
    type.method("Death", &DamagManager::Death);
    type.method("ExplodeNow", &DamagManager::ExplodeNow);
}

void DamagManager::Awake() {
    boot::SetActive(hud, true);
}

void DamagManager::OnEnable() {
    currentHp = TotalHp;
    ShowProgressBar(currentHp);
    rb = GetComponent<engine::Rigidbody>();
}

void DamagManager::Update() {
    if (!isDeath || !rb) return;
    rb->SetVelocity(rb->velocity() * kWreckSlowdown);
    rb->SetAngularVelocity(rb->angularVelocity() * kWreckSlowdown);
}

// A hit that lands exactly on zero destroys the car too: otherwise the car
// would sit at zero health, out of reach of any further damage.
void DamagManager::Damage(float currentDamage) {
    if (currentHp <= 0 || isDeath) return;
    currentHp -= currentDamage;
    ShowProgressBar(currentHp);
    if (currentHp <= 0) Death();
}

void DamagManager::ShowProgressBar(float /*currenthp*/) {
    if (healthBar) healthBar->SetFillAmount(TotalHp > 0 ? currentHp / TotalHp : 0);
}

void DamagManager::Death() {
    if (isDeath) return;
    isDeath = true;
    if (auto* controller = GetComponent<vehicle::VehicleController>()) controller->SetEnabled(false);
    if (auto* driver = GetComponent<vehicle::AiCarController>()) driver->SetEnabled(false);
    boot::SetActive(hud, false);
    Invoke("ExplodeNow", kExplodeDelay);
    if (healthBar)
        if (engine::Transform* frame = healthBar->transform().parent()) frame->gameObject().SetActive(false);
    if (LevelManager_CV* manager = LevelManager_CV::instace.get()) {
        manager->HideControlAndStopPlayer();
        manager->TaskCompleted();
    }
}

// A template that can be copied (it carries a SpawnTemplate) is copied, so
// one explosion serves many cars; any other object is the car's own
// explosion, kept outside the car so it outlives the car's removal, and is
// moved into place and shown.
void DamagManager::ExplodeNow() {
    if (isDeath) GiveBackControls();
    if (!InstialteCar) return;
    const SpawnTemplate* copyable = InstialteCar->GetComponent<SpawnTemplate>();
    if (copyable && copyable->prefab) {
        world().Instantiate(copyable->prefab, transform().position(), transform().rotation());
    } else {
        InstialteCar->transform().SetPositionAndRotation(transform().position(), transform().rotation());
        InstialteCar->SetActive(true);
    }
    world().Destroy(&gameObject(), kRemoveDelay);
}

void DamagManager::GiveBackControls() {
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    if (!manager) return;
    const LevelProperties_KT* level = manager->currentLevelPropertiesKT.get();
    const bool levelGoesOn =
        !level || level->freemode || level->currentobjective < static_cast<int>(level->LevelObjective.size());
    if (!levelGoesOn) return;
    // A player who got out meanwhile has the on-foot controls up.
    if (const GameManager* game = GameManager::Instance.get(); game && game->TpsStatus != PlayerStatus::CarDriving)
        return;
    if (UiManagerObject_CV* ui = UiManagerObject_CV::instance.get()) boot::SetActive(ui->controls, true);
    manager->StopPlayer = false;
}
