#pragma once
// Assembles the walking player: a capsule body on the character layer with
// the third-person controller, the police officer's figure (unless the
// caller brings its own model) and recovery from falls off the map.

#include <string>

#include "engine/core/World.h"

namespace character {

class ThirdPersonCharacter;

struct CharacterDesign {
    float mass = 70;
    float radius = 0.3f;
    float height = 1.8f;
    bool figure = true;  // the procedural officer (CharacterFigure)
};

ThirdPersonCharacter& BuildCharacter(engine::World& world, std::string name, const engine::Vector3& feet,
                                     const CharacterDesign& design = {});

}  // namespace character
