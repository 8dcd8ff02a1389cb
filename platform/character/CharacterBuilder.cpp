/*
 * Assembles a player object in one Construct call and returns its controller. The order matters:
 * layer and position are set before the components that read them, and the body and capsule exist
 * before the controller whose Awake looks them up.
 */
#include "platform/character/CharacterBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "platform/character/CharacterFigure.h"
#include "platform/character/CharacterRecovery.h"
#include "platform/character/ThirdPersonCharacter.h"

namespace character {

ThirdPersonCharacter& BuildCharacter(engine::World& world, std::string name, const engine::Vector3& feet,
                                     const CharacterDesign& design) {
    ThirdPersonCharacter* controller = nullptr;
    world.Construct([&] {
        engine::GameObject& go = world.CreateGameObject(std::move(name));
        go.SetLayer(kCharacterLayer);
        go.SetTag("Player");
        go.transform().SetPosition(feet);
        auto* body = go.AddComponent<engine::Rigidbody>();
        body->SetMass(design.mass);
        body->SetAngularDrag(0);
        auto* capsule = go.AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(design.radius);
        capsule->SetHeight(design.height);
        // The capsule's centre sits half its height up, so the object's origin is at the feet: 1.8
        // m tall gives a centre at 0.9.
        capsule->SetCenter(engine::Vector3{0, design.height * 0.5f, 0});
        controller = go.AddComponent<ThirdPersonCharacter>();
        go.AddComponent<CharacterRecovery>();
        // Comes after SetLayer because the figure copies the character's layer to its parts.
        if (design.figure) BuildCharacterFigure(world, *controller, design.height);
    });
    return *controller;
}

}  // namespace character
