#pragma once
// The particle effects of damaged cars (bonnet smoke, flames, an explosion)
// and the burning wreck an enemy car leaves behind.

#include <string>

#include "engine/core/World.h"
#include "platform/traffic/CivilianCarModel.h"

namespace engine {
class ParticleSystem;
}

namespace content::gameplay {

// Looping smoke from the bonnet of a car, at `at` on it; `dark` for a car
// that is badly hurt, `size` scales the puffs. Made hidden.
engine::GameObject& BuildDamageSmoke(engine::World& world, engine::Transform& car, const engine::Vector3& at, bool dark,
                                     float size = 1);
// Looping flames at `at` on the car. Made hidden.
engine::GameObject& BuildDamageFire(engine::World& world, engine::Transform& car, const engine::Vector3& at);

// A blackened car of `look` with an explosion that plays when it is shown,
// then burns and smokes; it has a collider, so it stays an obstacle. Made
// hidden, under `parent`.
engine::GameObject& BuildExplodedWreck(engine::World& world, engine::Transform& parent, const std::string& name,
                                       const traffic::CivilianLook& look);

}  // namespace content::gameplay
