/*
 * Start settles which car to measure against, Update refreshes the distance while the shared gate
 * is open, and InRange decides when Spawn runs. Spawners compete through the level manager's
 * FirstCar, while CarSpawn is this spawner's own memory of having fired.
 */
#include "game/gameplay/DistanceCaculater.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/SpawnTemplate.h"

PATROL_REFLECT(DistanceCaculater) {
    type.field("Distance", &DistanceCaculater::Distance);
    type.field("Maximainm", &DistanceCaculater::Maximainm);
    type.field("Normal", &DistanceCaculater::Normal);
    type.field("Far", &DistanceCaculater::Far);
    type.field("SoNear", &DistanceCaculater::SoNear);
    type.field("MyTransform", &DistanceCaculater::MyTransform);
    type.field("Player", &DistanceCaculater::Player);
    type.field("CarSpawn", &DistanceCaculater::CarSpawn);
}

void DistanceCaculater::Start() {
    if (!MyTransform) MyTransform = &transform();
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    if (!manager) return;
    // The car held by GameManager takes precedence; the level manager's selected car is the
    // fallback.
    const GameManager* onFoot = GameManager::Instance.get();
    Player = onFoot && onFoot->CurrentCar ? onFoot->CurrentCar.get() : manager->SelectedPlayer.get();
}

void DistanceCaculater::Update() {
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    if (!manager || manager->FirstCar || !Player || !MyTransform) return;
    Distance = engine::math::Distance(Player->transform().position(), MyTransform->position());
    if (!CarSpawn && InRange()) Spawn();
}

bool DistanceCaculater::InRange() const {
    // With Maximainm and Normal both set to 10, a distance of 20 fails and 90 passes: the last
    // band excludes its lower edge and includes its upper one.
    return Distance <= Maximainm || Distance <= Normal || (SoNear < Distance && Distance <= Far);
}

void DistanceCaculater::Spawn() {
    LevelManager_CV& manager = *LevelManager_CV::instace;
    // Both flags are set before the template is checked, so a missing template logs one error here
    // instead of one per frame.
    manager.FirstCar = true;
    CarSpawn = true;
    SpawnTemplate* source = manager.PoliceCarAi ? manager.PoliceCarAi->GetComponent<SpawnTemplate>() : nullptr;
    if (!source || !source->prefab) {
        engine::Debug::LogError("DistanceCaculater: the pursuit car has no template to copy; no pursuer spawned");
        return;
    }
    world().Instantiate(source->prefab, MyTransform->position(), MyTransform->rotation(), manager.AiFolder.get());
}
