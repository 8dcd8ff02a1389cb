#pragma once
// The objective marker of an enemy car: showing it brings the car into play.
// The car is not under the marker, so hiding the markers when the objective
// advances leaves a destroyed car where it stands until it explodes.

#include "engine/core/World.h"

namespace content::gameplay {

class DamageEnemyMarker : public engine::Behaviour {
    PATROL_OBJECT(DamageEnemyMarker, engine::Behaviour);

    engine::Ref<engine::GameObject> car;

    void OnEnable() override;
};

}  // namespace content::gameplay
