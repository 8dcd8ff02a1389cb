// Particles placed from each effect's state, without a GL context.

#include <gtest/gtest.h>

#include "app/render/ParticleField.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "support/TestWorld.h"

namespace render_test {
namespace {

using app::render::ParticleField;
using engine::ParticleEffect;
using engine::Vector3;

// A world with one camera, to which a test adds the effects it needs.
struct Scene {
    Scene() : camera(*tw->CreateGameObject("eye").AddComponent<engine::Camera>()) {}
    engine::ParticleSystem& Effect(ParticleEffect kind, const Vector3& at) {
        auto& fx = *tw->CreateGameObject("fx").AddComponent<engine::ParticleSystem>();
        fx.effect = kind;
        fx.transform().SetPosition(at);
        return fx;
    }
    const engine::RenderSystem& system() { return engine::RenderSystem::Of(tw.world()); }
    // Must stay declared before `camera`: members are initialised in this order, and the camera is
    // created inside this world.
    testing_support::TestWorld tw;
    engine::Camera& camera;
};

// The matrix is stored by columns, and the fourth holds the translation.
Vector3 PositionOf(const app::render::InstanceData& particle) {
    return Vector3(particle.model[3]);
}

// With room for 40 particles and a share of 0.5, 20 must show. Stepping 1.5 s with a lifetime of 1
// s gives all of them time to be born.
TEST(ParticleField, EachEffectShowsItsShareOfParticlesOnceAllAreBorn) {
    // The flag says whether the effect's particles go to the glowing list; the check is all or
    // nothing, 20 or 0.
    const std::pair<ParticleEffect, bool> kinds[] = {
        {ParticleEffect::Smoke, false}, {ParticleEffect::Dust, false}, {ParticleEffect::Sparks, true},
        {ParticleEffect::Fire, true},   {ParticleEffect::Snow, false},
    };
    for (const auto& [kind, glows] : kinds) {
        SCOPED_TRACE(testing::Message() << "effect " << static_cast<int>(kind));
        Scene scene;
        auto& fx = scene.Effect(kind, {0, 0, 10});
        fx.maxParticles = 40;
        fx.shapeSize = {10, 10, 10};
        fx.SetStartLifetime(1);
        scene.tw.StepSeconds(1.5);
        ParticleField field;
        field.Build(scene.system(), scene.camera, 0.5f);
        EXPECT_EQ(field.count(), 20u);
        EXPECT_EQ(field.glowing().size(), glows ? 20u : 0u);
    }
}

TEST(ParticleField, APausedEffectHoldsStillAndAStoppedOneVanishes) {
    Scene scene;
    auto& smoke = scene.Effect(ParticleEffect::Smoke, {0, 0, 10});
    scene.tw.StepSeconds(2);
    smoke.Pause();
    ParticleField field;
    field.Build(scene.system(), scene.camera, 1);
    // Kept as a value, because the next Build fills the same field again.
    const Vector3 first = PositionOf(field.blended()[0]);
    const size_t count = field.count();
    // World time moves on while the effect is paused, so a position taken from the world's clock
    // would shift here.
    scene.tw.StepSeconds(1);
    field.Build(scene.system(), scene.camera, 1);
    ASSERT_EQ(field.count(), count);
    EXPECT_EQ(PositionOf(field.blended()[0]), first);
    smoke.Stop();
    field.Build(scene.system(), scene.camera, 1);
    EXPECT_EQ(field.count(), 0u);
}

// Across the ground the box follows the camera, but its height stays with the effect. x and z lie
// within 40 / 2 = 20 of the camera, while y runs from 10 - 10 = 0 to 10 + 10 = 20. Centred on the
// camera's height of 2 it would run from -8 to 12 and fail. The extra 0.01 allows for rounding.
TEST(ParticleField, SnowFillsItsBoxAroundTheCameraWhereverItGoes) {
    Scene scene;
    auto& snow = scene.Effect(ParticleEffect::Snow, {0, 10, 0});
    snow.shapeSize = {40, 20, 40};
    snow.maxParticles = 200;
    scene.camera.transform().SetPosition({500, 2, -300});
    scene.tw.StepSeconds(30);
    ParticleField field;
    field.Build(scene.system(), scene.camera, 1);
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GT(field.count(), 150u);
    for (const auto& flake : field.blended()) {
        const Vector3 p = PositionOf(flake);
        EXPECT_LE(std::abs(p.x - 500), 20.01f);
        EXPECT_LE(std::abs(p.z + 300), 20.01f);
        EXPECT_GE(p.y, -0.01f);
        EXPECT_LE(p.y, 20.01f);
    }
}

// At 0.2 s the 0.1 s of emission is over, but the 1.5 s lifetime keeps the whole burst alive, so
// the count equals maxParticles. At 2.2 s even a particle born last, at 0.1 s, is past its end at
// 1.6 s.
TEST(ParticleField, AnExplosionBurstsOnceAndIsGoneAfterItsLifetime) {
    Scene scene;
    auto& blast = scene.Effect(ParticleEffect::Explosion, {0, 0, 10});
    blast.SetLoop(false);
    blast.SetDuration(0.1f);
    blast.SetStartLifetime(1.5f);
    blast.Play();
    scene.tw.StepSeconds(0.2);
    ParticleField field;
    field.Build(scene.system(), scene.camera, 1);
    EXPECT_EQ(field.count(), static_cast<size_t>(blast.maxParticles));
    EXPECT_GT(field.glowing().size(), 0u) << "fire";
    EXPECT_GT(field.blended().size(), 0u) << "smoke";
    scene.tw.StepSeconds(2);
    field.Build(scene.system(), scene.camera, 1);
    EXPECT_EQ(field.count(), 0u);
}

// Lights feed the same field as the effects do. The lamp with range 3 gets a glow; the directional
// light and the one with range 20 get none.
TEST(ParticleField, LitLampsGlowButNotTheSunNorLargeLights) {
    Scene scene;
    auto& lamp = *scene.tw->CreateGameObject("brake light").AddComponent<engine::Light>();
    lamp.transform().SetPosition({0, 1, 5});
    lamp.SetRange(3);
    auto& sun = *scene.tw->CreateGameObject("sun").AddComponent<engine::Light>();
    sun.SetType(engine::LightType::Directional);
    auto& flood = *scene.tw->CreateGameObject("floodlight").AddComponent<engine::Light>();
    flood.SetRange(20);
    ParticleField field;
    field.Build(scene.system(), scene.camera, 1);
    ASSERT_EQ(field.glowing().size(), 1u);
    // The glow may sit a little off the lamp's own position, so only nearness is asked for.
    EXPECT_LT(glm::length(PositionOf(field.glowing()[0]) - Vector3(0, 1, 5)), 0.5f);
    lamp.SetEnabled(false);
    field.Build(scene.system(), scene.camera, 1);
    // The total count also shows that no light had left anything in the blended list.
    EXPECT_EQ(field.count(), 0u);
}

}  // namespace
}  // namespace render_test
