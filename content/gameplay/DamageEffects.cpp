/*
 * Turns small tables of particle settings into objects in the world. Every effect goes through one
 * helper, which hangs a particle system under a given parent and sets it to play as soon as it
 * awakes. The builders therefore finish with their object switched off, and a caller starts an
 * effect by activating what it was given. The wreck joins three such emitters, a burnt body, a
 * collider and a sound under one switched-off root, so a single activation sets off all of them
 * together.
 */
#include "content/gameplay/DamageEffects.h"

#include <cmath>
#include <optional>

#include "content/gameplay/DamageSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"

namespace content::gameplay {
namespace {

using engine::ParticleEffect;
using engine::Vector3;

// What one emitter of the damage effects sends out.
struct Emission {
    // Filled with designated initialisers, so the order of the fields here is also the order the
    // callers must list them in.
    ParticleEffect effect;
    int maxParticles;
    float size;
    float speed;
    // Full side lengths along the parent's own axes, as the emitter's object is never rotated.
    Vector3 spread;  // the box the particles start in
    bool loop;
    // Length of one emission cycle, separate from how long a particle lives: the blast emits for
    // 0.35 while its particles last 1.8.
    float duration;
    float lifetime;
    // Flames leave this out, while the smokes and the blast set their own tint.
    std::optional<engine::Color> colour = {};  // the system's own when empty
};

// Adds a child of `parent` at the local position `at` and copies the settings onto its particle
// system. The object itself is left active, so hiding it, or an ancestor, is up to the caller. The
// returned reference belongs to the world, not to the caller.
engine::ParticleSystem& Emitter(engine::World& world, engine::Transform& parent, const std::string& name,
                                const Vector3& at, const Emission& emission) {
    engine::GameObject& object = world.CreateGameObject(name, &parent);
    object.transform().SetLocalPosition(at);
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    particles->effect = emission.effect;
    particles->SetPlayOnAwake(true);
    particles->maxParticles = emission.maxParticles;
    particles->startSize = emission.size;
    particles->startSpeed = emission.speed;
    // Writing the colour unconditionally would replace the system's default for effects that bring
    // none.
    if (emission.colour) particles->startColor = *emission.colour;
    particles->shapeSize = emission.spread;
    particles->SetLoop(emission.loop);
    particles->SetDuration(emission.duration);
    particles->SetStartLifetime(emission.lifetime);
    return *particles;
}

}  // namespace

engine::GameObject& BuildDamageSmoke(engine::World& world, engine::Transform& car, const Vector3& at, bool dark,
                                     float size) {
    const engine::Color colour =
        dark ? engine::Color{0.22f, 0.22f, 0.23f, 0.9f} : engine::Color{0.72f, 0.72f, 0.74f, 0.85f};
    // Puff size grows in step with `size`, but lifetime with its square root, so big smoke lingers
    // without lasting out of proportion. With size 4, dark puffs measure 4.4 and live 5.2 instead
    // of 2.6. Speed, spread and the particle limit stay the same for every size.
    engine::GameObject& smoke = Emitter(world, car, "DamageSmoke", at,
                                        {.effect = ParticleEffect::Smoke,
                                         .maxParticles = 90,
                                         .size = (dark ? 1.1f : 0.9f) * size,
                                         .speed = 2.4f,
                                         .spread = {0.9f, 0.1f, 0.6f},
                                         .loop = true,
                                         .duration = 4,
                                         .lifetime = 2.6f * std::sqrt(size),
                                         .colour = colour})
                                    .gameObject();
    // The caller keeps this reference to switch the smoke on later, since nothing here does so.
    smoke.SetActive(false);
    return smoke;
}

engine::GameObject& BuildDamageFire(engine::World& world, engine::Transform& car, const Vector3& at) {
    engine::GameObject& fire = Emitter(world, car, "DamageFire", at,
                                       {.effect = ParticleEffect::Fire,
                                        .maxParticles = 60,
                                        .size = 0.55f,
                                        .speed = 1.8f,
                                        .spread = {0.8f, 0.1f, 0.5f},
                                        .loop = true,
                                        .duration = 2,
                                        .lifetime = 0.7f})
                                   .gameObject();
    fire.SetActive(false);
    return fire;
}

engine::GameObject& BuildExplodedWreck(engine::World& world, engine::Transform& parent, const std::string& name,
                                       const traffic::CivilianLook& look) {
    engine::GameObject& wreck = world.CreateGameObject(name, &parent);
    // Switched off before anything is added: the emitters and the sound below play on awake and
    // would otherwise go off while the level is being built.
    wreck.SetActive(false);
    const vehicle::CarDesign design = traffic::CivilianCarDesign(look.style);
    engine::GameObject& body = world.CreateGameObject("Burnt", &wreck.transform());
    // No wheels are built for the wreck. The body is lifted by 0.6 of the wheel radius, so a
    // radius of 0.35 puts it 0.21 above the root.
    body.transform().SetLocalPosition({0, design.wheelRadius * 0.6f, 0});
    // Just the style of `look` is used; its paint gives way to a near-black one.
    traffic::BuildCivilianCarBody(world, {look.style, {0.07f, 0.065f, 0.06f, 1}}, body.transform());
    auto* collider = wreck.AddComponent<engine::BoxCollider>();
    collider->SetSize(design.bodySize);
    // The collider sits on the root, so its centre is measured from there: a bottom at 0.3 and a
    // height of 1.2 give a centre at 0.9.
    collider->SetCenter({0, design.bodyBottom + design.bodySize.y / 2, 0});

    // The one emitter here that does not loop: a short, fast burst. The flames and smoke after it
    // go on for as long as the wreck is shown.
    Emitter(world, wreck.transform(), "Blast", {0, 1, 0},
            {.effect = ParticleEffect::Explosion,
             .maxParticles = 140,
             .size = 1.6f,
             .speed = 9,
             .spread = {1.6f, 0.6f, 3},
             .loop = false,
             .duration = 0.35f,
             .lifetime = 1.8f,
             .colour = engine::Color{0.2f, 0.18f, 0.17f, 0.9f}});
    Emitter(world, wreck.transform(), "Flames", {0, 1.1f, 0},
            {.effect = ParticleEffect::Fire,
             .maxParticles = 90,
             .size = 1.1f,
             .speed = 2.4f,
             .spread = {1.4f, 0.2f, 3},
             .loop = true,
             .duration = 2,
             .lifetime = 0.9f});
    Emitter(world, wreck.transform(), "Smoke", {0, 1.8f, 0},
            {.effect = ParticleEffect::Smoke,
             .maxParticles = 90,
             .size = 1.5f,
             .speed = 3,
             .spread = {1.2f, 0.2f, 2.4f},
             .loop = true,
             .duration = 5,
             .lifetime = 4,
             .colour = engine::Color{0.1f, 0.1f, 0.1f, 0.8f}});

    // Placed on the root so that the bang starts with the same activation as the blast.
    auto* sound = wreck.AddComponent<engine::AudioSource>();
    sound->SetClip(DamageSounds::Get().explosion);
    sound->SetPlayOnAwake(true);
    return wreck;
}

}  // namespace content::gameplay
