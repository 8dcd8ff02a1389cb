#pragma once
// How to make another copy of the object it sits on: the scene builder puts
// one on an object that is spawned again at run time (the pursuit car the
// pursuit spawners copy), since a built object cannot be cloned.

#include "engine/core/Scene.h"
#include "engine/core/World.h"

class SpawnTemplate : public engine::Behaviour {
    PATROL_OBJECT(SpawnTemplate, engine::Behaviour);

    engine::Prefab prefab;
};
