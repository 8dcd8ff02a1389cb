// The renderer and the world it draws may end in either order.

#include "DrawnFixture.h"
#include "SceneParts.h"
#include "engine/render/RenderSystem.h"

namespace render_test {
namespace {

// Casting the pointer gives null for another backend type, where a reference cast would throw.
bool HasNullBackend(engine::World& world) {
    return dynamic_cast<engine::NullRenderBackend*>(&engine::RenderSystem::Of(world).backend()) != nullptr;
}

// Three situations in turn: the renderer goes first, the world goes first, and then a second
// renderer takes over a world that already has one.
TEST_F(Drawn, TheRendererAndItsWorldMayEndInEitherOrder) {
    {
        testing_support::TestWorld tw;
        engine::Camera& camera = AddCamera(tw.world(), {0, 0, -10}, {0, 0, 0});
        {
            app::render::GlSceneRenderer renderer;
            renderer.Attach(tw.world());
            EXPECT_FALSE(HasNullBackend(tw.world()));
            EXPECT_EQ(renderer.attachedWorld(), &tw.world());
        }
        EXPECT_TRUE(HasNullBackend(tw.world())) << "the world gets its null backend back";
        tw.Step();
        // The world's first step comes after the renderer is gone, and the camera still counts its
        // render.
        EXPECT_EQ(camera.renderCount(), 1u);
    }
    app::render::GlSceneRenderer renderer;
    {
        testing_support::TestWorld tw;
        renderer.Attach(tw.world());
    }
    EXPECT_EQ(renderer.attachedWorld(), nullptr) << "the world went first";
    Stage stage(*gl);  // a renderer of its own; this one then joins it
    renderer.Attach(stage.tw.world());
    AddCamera(stage.tw.world(), {0, 0, -10}, {0, 0, 0});
    AddBox(stage.tw.world(), "box", GlowMaterial(engine::Color::Green()), {0, 0, 0});
    // Done by hand, as Stage::Render would begin the frame on the stage's own renderer, which no
    // longer serves this world.
    gl->Bind();
    renderer.BeginFrame(kWidth, kHeight);
    stage.tw.Step();
    gl->Read();
    EXPECT_TRUE(IsGreen(gl->Centre())) << "drawn by the renderer attached last";
    EXPECT_EQ(renderer.stats().objectsDrawn, 1u);
    EXPECT_EQ(stage.renderer.attachedWorld(), nullptr) << "one backend per world: the other one left";
}

TEST_F(Drawn, BadRenderSettingsAreRefusedByName) {
    Stage stage(*gl);
    app::render::RenderSettings settings;
    settings.fogStart = 50;
    settings.fogEnd = 40;
    // An end of 40 before a start of 50 is turned down with a log line, and the settings in force
    // are kept.
    stage.renderer.SetRenderSettings(settings);
    EXPECT_TRUE(stage.tw.LogContains("GlSceneRenderer: render settings refused, fogEnd 40 must be beyond fogStart 50"));
    EXPECT_EQ(stage.renderer.renderSettings().fogEnd, app::render::RenderSettings{}.fogEnd) << "the old ones stay";
}

}  // namespace
}  // namespace render_test
