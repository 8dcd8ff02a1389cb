#pragma once
// A reset point: the player's car passing through it records its pose as
// the level's last safe pose (LevelManager_CV.LastPosition, LastRotation),
// where water puts the car back. Entering hides the point's own object;
// leaving shows it again and records the pose once more.

#include "engine/core/World.h"

class RestPosion : public engine::Behaviour {
    PATROL_OBJECT(RestPosion, engine::Behaviour);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    static void Record(const engine::Collider& car);
};
