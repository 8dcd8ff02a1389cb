#include "content/gameplay/DamageEffects.h"

#include <cmath>

#include "content/gameplay/DamageSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"

namespace content::gameplay {
namespace {

using engine::ParticleEffect;
using engine::Vector3;

engine::ParticleSystem& Particles(engine::World& world, engine::Transform& parent, const std::string& name,
                                  const Vector3& at, ParticleEffect effect) {
    engine::GameObject& object = world.CreateGameObject(name, &parent);
    object.transform().SetLocalPosition(at);
    auto* particles = object.AddComponent<engine::ParticleSystem>();
    particles->effect = effect;
    particles->SetPlayOnAwake(true);
    return *particles;
}

}  // namespace

engine::GameObject& BuildDamageSmoke(engine::World& world, engine::Transform& car, const Vector3& at, bool dark,
                                     float size) {
    engine::ParticleSystem& smoke = Particles(world, car, "DamageSmoke", at, ParticleEffect::Smoke);
    smoke.maxParticles = 90;
    smoke.startSize = (dark ? 1.1f : 0.9f) * size;
    smoke.startSpeed = 2.4f;
    smoke.startColor = dark ? engine::Color{0.22f, 0.22f, 0.23f, 0.9f} : engine::Color{0.72f, 0.72f, 0.74f, 0.85f};
    smoke.shapeSize = {0.9f, 0.1f, 0.6f};
    smoke.SetLoop(true);
    smoke.SetDuration(4);
    smoke.SetStartLifetime(2.6f * std::sqrt(size));
    smoke.gameObject().SetActive(false);
    return smoke.gameObject();
}

engine::GameObject& BuildDamageFire(engine::World& world, engine::Transform& car, const Vector3& at) {
    engine::ParticleSystem& fire = Particles(world, car, "DamageFire", at, ParticleEffect::Fire);
    fire.maxParticles = 60;
    fire.startSize = 0.55f;
    fire.startSpeed = 1.8f;
    fire.shapeSize = {0.8f, 0.1f, 0.5f};
    fire.SetLoop(true);
    fire.SetDuration(2);
    fire.SetStartLifetime(0.7f);
    fire.gameObject().SetActive(false);
    return fire.gameObject();
}

engine::GameObject& BuildExplodedWreck(engine::World& world, engine::Transform& parent, const std::string& name,
                                       const traffic::CivilianLook& look) {
    engine::GameObject& wreck = world.CreateGameObject(name, &parent);
    wreck.SetActive(false);
    const vehicle::CarDesign design = traffic::CivilianCarDesign(look.style);
    engine::GameObject& body = world.CreateGameObject("Burnt", &wreck.transform());
    body.transform().SetLocalPosition({0, design.wheelRadius * 0.6f, 0});
    traffic::BuildCivilianCarBody(world, {look.style, {0.07f, 0.065f, 0.06f, 1}}, body.transform());
    auto* collider = wreck.AddComponent<engine::BoxCollider>();
    collider->SetSize(design.bodySize);
    collider->SetCenter({0, design.bodyBottom + design.bodySize.y / 2, 0});

    engine::ParticleSystem& blast = Particles(world, wreck.transform(), "Blast", {0, 1, 0}, ParticleEffect::Explosion);
    blast.maxParticles = 140;
    blast.startSize = 1.6f;
    blast.startSpeed = 9;
    blast.startColor = {0.2f, 0.18f, 0.17f, 0.9f};
    blast.shapeSize = {1.6f, 0.6f, 3};
    blast.SetLoop(false);
    blast.SetDuration(0.35f);
    blast.SetStartLifetime(1.8f);

    engine::ParticleSystem& flames = Particles(world, wreck.transform(), "Flames", {0, 1.1f, 0}, ParticleEffect::Fire);
    flames.maxParticles = 90;
    flames.startSize = 1.1f;
    flames.startSpeed = 2.4f;
    flames.shapeSize = {1.4f, 0.2f, 3};
    flames.SetLoop(true);
    flames.SetDuration(2);
    flames.SetStartLifetime(0.9f);

    engine::ParticleSystem& smoke = Particles(world, wreck.transform(), "Smoke", {0, 1.8f, 0}, ParticleEffect::Smoke);
    smoke.maxParticles = 90;
    smoke.startSize = 1.5f;
    smoke.startSpeed = 3;
    smoke.startColor = {0.1f, 0.1f, 0.1f, 0.8f};
    smoke.shapeSize = {1.2f, 0.2f, 2.4f};
    smoke.SetLoop(true);
    smoke.SetDuration(5);
    smoke.SetStartLifetime(4);

    auto* sound = wreck.AddComponent<engine::AudioSource>();
    sound->SetClip(DamageSounds::Get().explosion);
    sound->SetPlayOnAwake(true);
    return wreck;
}

}  // namespace content::gameplay
