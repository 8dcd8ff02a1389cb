#pragma once
// A pursuit spawner along the route. Once a chase has started (the level
// manager's FirstCar is false) it measures the distance to the player's car
// every frame; the first spawner that comes within range places a copy of
// the pursuit car (LevelManager_CV.PoliceCarAi) at `MyTransform`, under
// `AiFolder`, and closes the gate (FirstCar = true) until the next chase
// start. Each spawner spawns at most once.
//
// With the default radii a spawner fires at 150 m; `Normal`, `Far` and
// `SoNear` only matter when the scene makes `Maximainm` the smaller one.

#include "engine/core/World.h"

class DistanceCaculater : public engine::Behaviour {
    PATROL_OBJECT(DistanceCaculater, engine::Behaviour);

    float Distance = 0;
    float Maximainm = 150;
    float Normal = 120;
    float Far = 90;
    float SoNear = 20;
    engine::Ref<engine::Transform> MyTransform;  // this object's own when unset
    engine::Ref<engine::GameObject> Player;
    bool CarSpawn = false;

    void Start() override;
    void Update() override;

private:
    bool InRange() const;
    void Spawn();
};
