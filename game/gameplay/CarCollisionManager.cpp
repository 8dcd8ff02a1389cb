/*
 * Turns a qualifying hit into a pursuit: OnCollisionEnter filters the collision, and StartPursuit
 * swaps this car for a copy of the pursuit car, then updates the HUD and the level manager.
 * Without a level manager nothing changes at all.
 */
#include "game/gameplay/CarCollisionManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/SpawnTemplate.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/damgePart.h"

PATROL_REFLECT(CarCollisionManager) {
    type.field("isCarhit", &CarCollisionManager::isCarhit);
}

void CarCollisionManager::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
    const GameManager* game = GameManager::Instance.get();
    if (!game || game->TpsStatus != PlayerStatus::CarDriving || !isCarhit) return;
    StartPursuit();
}

void CarCollisionManager::StartPursuit() {
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    if (!manager) return;
    boot::SetActive(manager->PoliceCarAi, true);
    // Deactivated rather than destroyed, because its transform still supplies the position and
    // rotation of the copy below.
    gameObject().SetActive(false);
    // The copy is made from the template's prefab, not from PoliceCarAi itself. If either is
    // lacking, an error is logged and the remaining steps still run.
    const SpawnTemplate* source = manager->PoliceCarAi ? manager->PoliceCarAi->GetComponent<SpawnTemplate>() : nullptr;
    if (source && source->prefab)
        world().Instantiate(source->prefab, transform().position(), transform().rotation(), manager->AiFolder.get());
    else
        engine::Debug::LogError("CarCollisionManager: the pursuit car has no template to copy; no pursuer placed");
    gameObject().SetName("PoliceCar");
    if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get())
        if (hud->Damgeui) boot::SetActive(hud->Damgeui->Policelight, true);
    manager->FirstCar = false;
}
