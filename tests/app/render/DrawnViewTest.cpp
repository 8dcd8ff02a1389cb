// What each camera shows and where: handedness, culling, clearing, camera order.

#include <functional>

#include "DrawnFixture.h"
#include "SceneParts.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace render_test {
namespace {

using engine::Vector3;

// Says where the red box's centroid must lie compared with the blue one's. The checks want the two
// on opposite sides of the picture's centre, 10 pixels clear of it, so boxes in the right order
// but both in one half still fail.
enum class Expect { RedRightOfBlue, RedLeftOfBlue, RedAboveBlue };

// Two glowing boxes stand mirrored about the origin, which the camera looks at, so their order on
// the screen gives away the handedness of view and projection together. A flipped axis anywhere on
// the way swaps the centroids.
TEST_F(Drawn, EngineAxesLandOnTheScreenAsTheyShould) {
    struct Case {
        const char* name;
        Vector3 eye, red, blue;
        Expect expect;
    };
    // The engine is left-handed: right is up cross forward. From {0, 2, 10} the view runs along -Z
    // and right is -X, so red at x = 3 lands on the left. From {10, 2, 0} it runs along -X and
    // right is +Z, so red at z = 3 lands on the right.
    const Case cases[] = {
        {"+X is right from behind the origin", {0, 2, -10}, {3, 0, 0}, {-3, 0, 0}, Expect::RedRightOfBlue},
        {"+X is left when looking back along -Z", {0, 2, 10}, {3, 0, 0}, {-3, 0, 0}, Expect::RedLeftOfBlue},
        {"+Y is up", {0, 2, -10}, {0, 3, 0}, {0, -3, 0}, Expect::RedAboveBlue},
        {"+Z is right when looking along -X", {10, 2, 0}, {0, 0, 3}, {0, 0, -3}, Expect::RedRightOfBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(*gl);
        AddCamera(stage.tw.world(), c.eye, {0, 0, 0});
        AddBox(stage.tw.world(), "red", GlowMaterial(engine::Color::Red()), c.red);
        AddBox(stage.tw.world(), "blue", GlowMaterial({0, 0, 1, 1}), c.blue);
        stage.Render();
        const auto [rx, ry] = gl->Centroid(IsRed);
        const auto [bx, by] = gl->Centroid(IsBlue);
        // A negative coordinate is read as a colour that was not found. The test must stop on it,
        // since a negative x would also pass as left of the centre.
        ASSERT_GE(rx, 0) << "red box not drawn";
        ASSERT_GE(bx, 0) << "blue box not drawn";
        const float half = kWidth / 2.0f, middle = kHeight / 2.0f;
        switch (c.expect) {
            case Expect::RedRightOfBlue:
                EXPECT_GT(rx, half + 10);
                EXPECT_LT(bx, half - 10);
                break;
            case Expect::RedLeftOfBlue:
                EXPECT_LT(rx, half - 10);
                EXPECT_GT(bx, half + 10);
                break;
            case Expect::RedAboveBlue:
                // Rows count from the bottom of the picture, so higher on the screen means a
                // larger y.
                EXPECT_GT(ry, middle + 10);
                EXPECT_LT(by, middle - 10);
                break;
        }
    }
}

// Each case starts from a green box in plain view, 10 units ahead of the camera, and changes what
// its name says. The pixel shows whether the box is visible. The objectsDrawn count shows that a
// hidden box was left out before drawing, not merely clipped away.
TEST_F(Drawn, OnlyWhatTheCameraSeesIsDrawn) {
    struct Case {
        const char* name;
        // Runs once the box and camera exist but before the frame is rendered, so it can alter
        // either.
        std::function<void(engine::MeshRenderer& box, engine::Camera& camera)> arrange;
        bool drawn;
    };
    constexpr int kLayer = 8;
    const Case cases[] = {
        {"in front", [](engine::MeshRenderer&, engine::Camera&) {}, true},
        {"behind the camera",
         [](engine::MeshRenderer& box, engine::Camera&) {
             // The camera sits at z = -10 looking along +Z, so z = -20 is 10 units behind it.
             box.transform().SetPosition({0, 0, -20});
         },
         false},
        {"beyond the far plane", [](engine::MeshRenderer&, engine::Camera& camera) { camera.SetFarClipPlane(5); },
         false},
        {"on a layer the camera leaves out",
         [](engine::MeshRenderer& box, engine::Camera& camera) {
             box.gameObject().SetLayer(kLayer);
             // Clears bit 8 alone; the camera still shows the other layers.
             camera.SetCullingMask(~(1u << kLayer));
         },
         false},
        {"within its layer's cull distance",
         [](engine::MeshRenderer& box, engine::Camera& camera) {
             box.gameObject().SetLayer(kLayer);
             // Indexed by layer number, so it takes kLayer + 1 = 9 entries to reach layer 8. The
             // rest stay 0.
             std::array<float, kLayer + 1> distances{};
             // The box is 10 units away, so 20 keeps it and the 5 of the next case drops it.
             distances[kLayer] = 20;
             camera.SetLayerCullDistances(distances);
         },
         true},
        {"beyond its layer's cull distance",
         [](engine::MeshRenderer& box, engine::Camera& camera) {
             box.gameObject().SetLayer(kLayer);
             std::array<float, kLayer + 1> distances{};
             distances[kLayer] = 5;
             camera.SetLayerCullDistances(distances);
         },
         false},
        {"a disabled renderer", [](engine::MeshRenderer& box, engine::Camera&) { box.SetEnabled(false); }, false},
        {"an inactive object", [](engine::MeshRenderer& box, engine::Camera&) { box.gameObject().SetActive(false); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(*gl);
        engine::Camera& camera = AddCamera(stage.tw.world(), {0, 0, -10}, {0, 0, 0});
        engine::MeshRenderer& box = AddBox(stage.tw.world(), "box", GlowMaterial(engine::Color::Green()), {0, 0, 0});
        c.arrange(box, camera);
        stage.Render();
        EXPECT_EQ(IsGreen(gl->Centre()), c.drawn) << gl->Centre();
        EXPECT_EQ(stage.renderer.stats().objectsDrawn, c.drawn ? 1u : 0u);
    }
}

// Both cameras share one viewpoint, but only the overlay sees the green box and only the main
// camera clears to red. The centre pixel therefore tells whether the overlay's drawing survived,
// and a corner pixel tells whose clear came last.
TEST_F(Drawn, LaterCamerasDrawOverEarlierOnesAsTheyClear) {
    struct Case {
        const char* name;
        std::function<void(engine::Camera& overlay)> arrange;
        bool boxShows;
        bool backgroundStaysRed;
    };
    const Case cases[] = {
        {"a depth-only clear keeps the picture below", [](engine::Camera&) {}, true, true},
        {"a solid clear replaces it",
         [](engine::Camera& overlay) {
             // The blue clear wipes the red, then the box is drawn on top of it: green centre, no
             // red in the corner.
             overlay.SetClearFlags(engine::CameraClearFlags::SolidColor);
             overlay.SetBackgroundColor({0, 0, 1, 1});
         },
         true, false},
        {"a lower depth draws first, so below", [](engine::Camera& overlay) { overlay.SetDepth(-1); }, false, true},
        {"a render-target camera is not drawn to the screen",
         [](engine::Camera& overlay) { overlay.SetTargetTexture("Mirror"); }, false, true},
    };
    constexpr int kOverlayLayer = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(*gl);
        engine::Camera& main = AddCamera(stage.tw.world(), {0, 0, -10}, {0, 0, 0}, engine::Color::Red());
        // The two masks are complements: the main camera leaves out layer 3 and the overlay shows
        // nothing else. If both saw the box, the cases that expect it hidden would fail.
        main.SetCullingMask(~(1u << kOverlayLayer));
        engine::Camera& overlay = AddCamera(stage.tw.world(), {0, 0, -10}, {0, 0, 0});
        overlay.SetClearFlags(engine::CameraClearFlags::Depth);
        // Puts the overlay after the main camera. The case that sets -1 turns the order round, and
        // the main camera's red clear then covers the box.
        overlay.SetDepth(1);
        overlay.SetCullingMask(1u << kOverlayLayer);
        AddBox(stage.tw.world(), "overlay box", GlowMaterial(engine::Color::Green()), {0, 0, 0})
            .gameObject()
            .SetLayer(kOverlayLayer);
        // Comes after the defaults above so that a case can override them.
        c.arrange(overlay);
        stage.Render();
        EXPECT_EQ(IsGreen(gl->Centre()), c.boxShows) << gl->Centre();
        // Close to the bottom left corner and clear of the box in the middle, so it shows only the
        // clear colour.
        EXPECT_EQ(IsRed(gl->At(2, 2)), c.backgroundStaysRed) << gl->At(2, 2);
    }
}

// The camera looks level along +Z from height 1, which puts the horizon on the middle row. With a
// field of view of 90 degrees the top row looks 45 degrees up.
TEST_F(Drawn, TheSkyboxRunsFromTheHorizonColourToTheZenith) {
    Stage stage(*gl);
    engine::Camera& camera = AddCamera(stage.tw.world(), {0, 1, 0}, {0, 1, 10});
    // Replaces the solid colour clear that AddCamera sets.
    camera.SetClearFlags(engine::CameraClearFlags::Skybox);
    camera.SetFieldOfView(90);
    app::render::RenderSettings settings;
    settings.fogColor = {0.8f, 0.8f, 0.8f, 1};
    settings.skyZenith = {0.1f, 0.2f, 0.9f, 1};
    stage.renderer.SetRenderSettings(settings);
    stage.Render();
    const Rgb horizon = gl->At(kWidth / 2, kHeight / 2);
    const Rgb top = gl->At(kWidth / 2, kHeight - 1);
    EXPECT_NEAR(horizon.r, 0.8f, 0.03f) << "with fog on, the horizon is the fog colour: " << horizon;
    EXPECT_NEAR(horizon.b, 0.8f, 0.03f) << horizon;
    // Red has to fall from 0.8 towards 0.1 while blue rises from 0.8 towards 0.9, so the two
    // checks together tell a blend towards the zenith from a plain change in brightness.
    EXPECT_LT(top.r, 0.5f) << "45 degrees up is well on the way to the zenith: " << top;
    EXPECT_GT(top.b, 0.8f) << top;
    EXPECT_EQ(stage.renderer.stats().drawCalls, 1u) << "the sky is one draw";
}

}  // namespace
}  // namespace render_test
