// What the quality level, the sun's shadows, the scene's atmosphere and
// particle effects put on screen.

#include "DrawnFixture.h"
#include "SceneParts.h"
#include "app/render/RenderQuality.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/ParticleSystem.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Vector3;

// Projects a world point to a pixel and takes its brightness. The pixels are those of the last
// read, so call it after Render and with a point in view.
float At(OffscreenGl& gl, const engine::Camera& camera, const Vector3& world) {
    const Vector3 p = camera.WorldToScreenPoint(world);
    return Brightness(gl.At(static_cast<int>(p.x), static_cast<int>(p.y)));
}

// A white tower on white ground, the sun low from -X: its shadow falls toward +X.
struct PillarScene {
    // The camera belongs to the stage's world and is held here by reference, so the scene must not
    // outlive its stage.
    explicit PillarScene(Stage& stage, int quality) : camera(AddCamera(stage.tw.world(), {0, 14, -14}, {0, 0, 0})) {
        engine::World& world = stage.tw.world();
        engine::Device::Of(world).SetQualityLevel(quality);
        // The light goes 0.8 sideways for each 0.6 down, so the tower's 6 units of height throw a
        // shadow 8 long, from x 1 to x 9 on the ground. The point at x 4 lies in it and x -4 does
        // not.
        AddSun(world, {0.8f, -0.6f, 0}, 1);
        AddBox(world, "ground", ColorMaterial(Color::White()), {0, -0.5f, 0}, {60, 1, 60});
        AddBox(world, "tower", ColorMaterial(Color::White()), {0, 3, 0}, {2, 6, 2});
    }
    engine::Camera& camera;
};

TEST_F(Drawn, SceneryCastsSunShadowsWhereTheSunThrowsThemUnlessTheQualityIsLow) {
    struct Case {
        int quality;
        bool shadows;
    };
    for (const Case c : {Case{app::render::kHighQuality, true}, Case{app::render::kMediumQuality, true},
                         Case{app::render::kLowQuality, false}}) {
        SCOPED_TRACE(c.quality);
        Stage stage(*gl);
        PillarScene scene(stage, c.quality);
        stage.Render();
        const float downSun = At(*gl, scene.camera, {4, 0, 0});  // behind the tower from the sun
        const float upSun = At(*gl, scene.camera, {-4, 0, 0});
        // The tower's top is turned to the sun with nothing above it; a shadow map compared with
        // too little bias would darken it.
        const float litTop = At(*gl, scene.camera, {0, 6, 0});
        if (c.shadows) {
            // A ratio, so the check does not depend on how bright the lit ground is.
            EXPECT_LT(downSun, upSun * 0.8f) << downSun << " vs " << upSun;
            EXPECT_GT(stage.renderer.stats().shadowDrawCalls, 0u);
        } else {
            EXPECT_NEAR(downSun, upSun, 0.03f);
            EXPECT_EQ(stage.renderer.stats().shadowDrawCalls, 0u);
        }
        EXPECT_GT(litTop, 0.9f) << "a face toward the sun does not shadow itself";
    }
}

TEST_F(Drawn, TwoQualityLevelsDrawDifferentPictures) {
    std::vector<Rgb> pictures[2];
    const int levels[2] = {app::render::kHighQuality, app::render::kLowQuality};
    for (int i = 0; i < 2; ++i) {
        Stage stage(*gl);
        PillarScene scene(stage, levels[i]);
        stage.Render();
        // Pixels are copied out now because the next stage draws into the same target. Every
        // fourth pixel each way gives 40 by 30, or 1200 samples.
        for (int y = 0; y < kHeight; y += 4)
            for (int x = 0; x < kWidth; x += 4) pictures[i].push_back(gl->At(x, y));
    }
    int differing = 0;
    for (size_t i = 0; i < pictures[0].size(); ++i)
        if (std::abs(Brightness(pictures[0][i]) - Brightness(pictures[1][i])) > 0.05f) ++differing;
    // 1200 / 50 is 24, so at least 25 samples must differ by more than 0.05.
    EXPECT_GT(differing, static_cast<int>(pictures[0].size() / 50)) << "shadows, sampling and resolution differ";
}

TEST_F(Drawn, TheScenesAtmosphereTakesOverTheFogAndSky) {
    Stage stage(*gl);
    engine::World& world = stage.tw.world();
    // A level view puts the horizon at the centre pixel, where the sky takes the fog's colour.
    engine::Camera& camera = AddCamera(world, {0, 1, 0}, {0, 1, 10});
    camera.SetClearFlags(engine::CameraClearFlags::Skybox);
    auto& atmosphere = *world.CreateGameObject("weather").AddComponent<engine::Atmosphere>();
    atmosphere.fogColor = {0.9f, 0.3f, 0.1f, 1};
    stage.Render();
    const Rgb horizon = gl->Centre();
    EXPECT_NEAR(horizon.r, 0.9f, 0.03f) << horizon;
    EXPECT_NEAR(horizon.g, 0.3f, 0.03f) << horizon;

    atmosphere.fogStart = 900;  // beyond its end: refused, and the renderer's own fog is back
    // The changed field takes effect with the next frame; no call announces it.
    stage.Render();
    EXPECT_NEAR(gl->Centre().r, app::render::RenderSettings{}.fogColor.r, 0.03f);
    EXPECT_NEAR(gl->Centre().b, app::render::RenderSettings{}.fogColor.b, 0.03f);
}

TEST_F(Drawn, PlayingParticleEffectsAreDrawnWithFewerParticlesAtLowQuality) {
    size_t drawn[2] = {0, 0};
    const int levels[2] = {app::render::kHighQuality, app::render::kLowQuality};
    for (int i = 0; i < 2; ++i) {
        Stage stage(*gl);
        engine::World& world = stage.tw.world();
        engine::Device::Of(world).SetQualityLevel(levels[i]);
        engine::Camera& camera = AddCamera(world, {0, 1, -6}, {0, 1, 0});
        auto& fire = *world.CreateGameObject("fire").AddComponent<engine::ParticleSystem>();
        fire.effect = engine::ParticleEffect::Fire;
        fire.maxParticles = 80;
        fire.startSize = 1;
        fire.startSpeed = 0.5f;
        fire.SetStartLifetime(1);
        // Two seconds are two lifetimes, long enough to reach the cap of 80.
        stage.tw.StepSeconds(2);  // every particle born
        stage.Render();
        drawn[i] = stage.renderer.stats().particles;
        EXPECT_GT(At(*gl, camera, {0, 0.3f, 0}), 0.3f) << "flames light up the black background";
        fire.Stop();
        stage.Render();
        EXPECT_EQ(stage.renderer.stats().particles, 0u) << "a stopped effect shows nothing";
    }
    EXPECT_EQ(drawn[0], 80u);
    // Half of 80 is 40, so low quality must draw 39 at most.
    EXPECT_LT(drawn[1], drawn[0] / 2);
}

}  // namespace
}  // namespace render_test
