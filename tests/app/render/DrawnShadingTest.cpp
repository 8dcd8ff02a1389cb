// How surfaces are shaded: light, emission, fog, transparency, sprites, blob shadows.

#include <functional>

#include "DrawnFixture.h"
#include "SceneParts.h"
#include "app/render/RenderQuality.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Vector3;

// Emission needs both the keyword and a flag that does not mark it black; missing either one
// leaves the lamp dark.
TEST_F(Drawn, EmissiveMaterialsGlowWithoutAnyLight) {
    struct Case {
        const char* name;
        bool keyword;
        engine::EmissionIllumination flags;
        bool glows;
    };
    const Case cases[] = {
        {"emission on", true, engine::EmissionIllumination::Realtime, true},
        {"emission keyword off", false, engine::EmissionIllumination::Realtime, false},
        {"emission marked black", true, engine::EmissionIllumination::EmissiveIsBlack, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(*gl);
        AddCamera(stage.tw.world(), {0, 0, -10}, {0, 0, 0});
        auto material = ColorMaterial({0.2f, 0.2f, 0.2f, 1});
        // Set in all three cases, so a red centre tells whether emission was applied and not
        // whether a colour was there.
        material->SetColor(engine::Material::kEmissionColor, Color::Red());
        if (c.keyword) material->EnableKeyword(engine::Material::kEmissionKeyword);
        material->SetGlobalIlluminationFlags(c.flags);
        AddBox(stage.tw.world(), "lamp", material, {0, 0, 0});
        stage.Render();
        const Rgb centre = gl->Centre();
        if (c.glows) {
            EXPECT_GT(centre.r, 0.95f) << centre;
        } else {
            EXPECT_LT(centre.r, 0.3f) << centre;
        }
        EXPECT_LT(centre.g, 0.3f) << "no light: only a little ambient on the base colour " << centre;
    }
}

// The switched-off and back-lit boxes share one band, 0.25 to 0.5, which is the ambient part; the
// other cases add direct light on top of it.
TEST_F(Drawn, TheDirectionalLightBrightensTheFacesItShinesOn) {
    struct Case {
        const char* name;
        Vector3 travelling;  // camera looks along +Z at the box's -Z face
        float intensity;
        Color color;
        Rgb least, most;
    };
    // The face in view has normal -Z. For the slanted light the cosine is 0.5, which times
    // intensity 0.5 makes 0.25 above ambient, hence a band between the dark and the full one. Red
    // light lifts red alone and leaves green in the ambient band.
    const Case cases[] = {
        {"shining on the face", {0, 0, 1}, 1, Color::White(), {0.95f, 0.95f, 0.95f}, {1, 1, 1}},
        {"shining on the back", {0, 0, -1}, 1, Color::White(), {0.25f, 0.25f, 0.25f}, {0.5f, 0.5f, 0.5f}},
        {"at 60 degrees", {0, -0.866f, 0.5f}, 0.5f, Color::White(), {0.55f, 0.55f, 0.55f}, {0.7f, 0.7f, 0.7f}},
        {"switched off", {0, 0, 1}, 0, Color::White(), {0.25f, 0.25f, 0.25f}, {0.5f, 0.5f, 0.5f}},
        {"red light", {0, 0, 1}, 1, Color::Red(), {0.95f, 0.25f, 0.25f}, {1, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(*gl);
        AddCamera(stage.tw.world(), {0, 0, -10}, {0, 0, 0});
        AddSun(stage.tw.world(), c.travelling, c.intensity, c.color);
        AddBox(stage.tw.world(), "box", ColorMaterial(Color::White()), {0, 0, 0}, Vector3(3));
        stage.Render();
        const Rgb centre = gl->Centre();
        EXPECT_GE(centre.r, c.least.r) << centre;
        EXPECT_GE(centre.g, c.least.g) << centre;
        EXPECT_LE(centre.r, c.most.r) << centre;
        EXPECT_LE(centre.g, c.most.g) << centre;
    }
}

// The share is (distance - start) / (end - start), held within 0 and 1: with 10 and 20, a face at
// 12.5 gets 0.25, one at 5 gets 0 and one at 30 gets 1.
TEST_F(Drawn, FogTintsSurfacesLinearlyWithTheirDistance) {
    struct Case {
        float distance;  // of the face in view
        float fog;       // share of the fog colour
    };
    const Case cases[] = {{5, 0}, {12.5f, 0.25f}, {15, 0.5f}, {17.5f, 0.75f}, {30, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Stage stage(*gl);
        app::render::RenderSettings settings;
        settings.fog = true;
        settings.fogStart = 10;
        settings.fogEnd = 20;
        settings.fogColor = {0, 0.5f, 1, 1};
        stage.renderer.SetRenderSettings(settings);
        AddCamera(stage.tw.world(), {0, 0, 0}, {0, 0, 1});
        // Size grows with distance, so each box looks equally large and covers the centre pixel.
        // Half of it is added to the depth below, because the distance is meant for the near face:
        // 30 gives size 6, centre 33, face 30.
        const float size = c.distance * 0.2f;
        AddBox(stage.tw.world(), "white", GlowMaterial(Color::White()), {0, 0, c.distance + size / 2}, Vector3(size));
        stage.Render();
        const Rgb centre = gl->Centre();
        // White has red 1 and the fog colour red 0, so what red has lost is the fog's share.
        EXPECT_NEAR(1 - centre.r, c.fog, 0.02f) << centre;
        EXPECT_NEAR(centre.b, 1, 0.02f) << "white and the fog colour agree on blue " << centre;
    }
}

// Each pane halves what is under it and adds half of itself. Red {1, 0, 0} becomes {0.5, 0.5, 0}
// under green and then {0.25, 0.25, 0.5} under blue; with blue drawn first it ends as {0.25, 0.5,
// 0.25}.
TEST_F(Drawn, TransparentSurfacesBlendOverWhatIsBehindThem) {
    struct Case {
        const char* name;
        int greenOrder, blueOrder;
        float redZ;  // the opaque box
        Rgb expected;
    };
    // Red far behind, green glass in the middle, blue glass nearest; each glass lets half through.
    const Case cases[] = {
        {"back to front", 0, 0, 10, {0.25f, 0.25f, 0.5f}},
        {"sorting order before distance", 1, 0, 10, {0.25f, 0.5f, 0.25f}},
        {"an opaque surface in front hides the glass", 0, 0, -3, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(*gl);
        AddCamera(stage.tw.world(), {0, 0, -10}, {0, 0, 0});
        // At z -3 the box is in front of both panes, which must fail the depth test against it for
        // pure red to remain.
        AddBox(stage.tw.world(), "red", GlowMaterial(Color::Red()), {0, 0, c.redZ}, Vector3(2));
        // With order 1 the green glass is drawn after the blue one though it is farther away. That
        // needs glass to leave the depth buffer unwritten, or the nearer blue would hide it.
        AddBox(stage.tw.world(), "green glass", GlowMaterial(Color::Green(), 0.5f), {0, 0, 5}, {6, 6, 0.1f})
            .SetSortingOrder(c.greenOrder);
        AddBox(stage.tw.world(), "blue glass", GlowMaterial({0, 0, 1, 1}, 0.5f), {0, 0, 0}, {6, 6, 0.1f})
            .SetSortingOrder(c.blueOrder);
        stage.Render();
        const Rgb centre = gl->Centre();
        EXPECT_NEAR(centre.r, c.expected.r, 0.03f) << centre;
        EXPECT_NEAR(centre.g, c.expected.g, 0.03f) << centre;
        EXPECT_NEAR(centre.b, c.expected.b, 0.03f) << centre;
    }
}

// A size of 4 reaches 2 from the middle. The point {1.8, 1.8} is thus inside the square Panel but
// about 2.55 from the centre, outside the round Dot, and {2.5, 0} is past the Panel's edge.
TEST_F(Drawn, SpritesAreFlatColouredQuadsSeenFromEitherSide) {
    struct Case {
        const char* sprite;
        Vector3 facing;
        engine::Vector2 local;  // a point on the sprite's plane
        bool red;
    };
    const Case cases[] = {
        {"Panel", {0, 0, 1}, {0, 0}, true},       {"Panel", {0, 0, -1}, {0, 0}, true},
        {"Panel", {0, 0, 1}, {1.8f, 1.8f}, true}, {"Dot", {0, 0, 1}, {0, 0}, true},
        {"Dot", {0, 0, 1}, {1.8f, 1.8f}, false},  {"Panel", {0, 0, 1}, {2.5f, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + (c.facing.z > 0 ? " turned to +Z" : " turned to -Z"));
        Stage stage(*gl);
        engine::Camera& camera = AddCamera(stage.tw.world(), {0, 0, -10}, {0, 0, 0});
        AddSprite(stage.tw.world(), c.sprite, Color::Red(), {0, 0, 0}, c.facing).SetSize({4, 4});
        AddSun(stage.tw.world(), {0, 0, -1}, 1);  // from behind: sprites ignore it
        stage.Render();
        // The sprite sits at the origin in the z = 0 plane, so its local point serves as a world
        // point.
        const Vector3 at = camera.WorldToScreenPoint({c.local.x, c.local.y, 0});
        const Rgb seen = gl->At(static_cast<int>(at.x), static_cast<int>(at.y));
        // Above 0.95 means unshaded red, as IsRed alone would pass a dimmed 0.7.
        EXPECT_EQ(IsRed(seen) && seen.r > 0.95f, c.red) << seen;
    }
}

TEST_F(Drawn, RigidBodiesCastABlobShadowOnTheGround) {
    struct Case {
        const char* name;
        bool rigidBody;
        bool shadowed;
    };
    const Case cases[] = {{"a rigid body", true, true}, {"scenery", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(*gl);
        // Low quality draws no sun shadows, so only blobs can darken the ground.
        engine::Device::Of(stage.tw.world()).SetQualityLevel(app::render::kLowQuality);
        engine::Camera& camera = AddCamera(stage.tw.world(), {0, 8, -8}, {0, 0, 0});
        AddSun(stage.tw.world(), {0.3f, -1, 0.2f}, 1);
        auto& ground = AddBox(stage.tw.world(), "ground", ColorMaterial(Color::White()), {0, -0.5f, 0}, {40, 1, 40});
        ground.gameObject().AddComponent<engine::BoxCollider>();
        auto& crate = AddBox(stage.tw.world(), "crate", ColorMaterial({0.6f, 0.4f, 0.2f, 1}), {0, 2, 0});
        // Kinematic, so gravity does not pull the crate down between the two frames.
        if (c.rigidBody) crate.gameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        stage.Render(2);
        // The sight line from {0, 8, -8} to the origin is at z -2 when it passes height 2, clear
        // of the crate that hovers at z 0, so this pixel shows ground.
        const Vector3 below = camera.WorldToScreenPoint({0, 0, 0});
        const Vector3 aside = camera.WorldToScreenPoint({3, 0, 0});
        const float underneath = Brightness(gl->At(static_cast<int>(below.x), static_cast<int>(below.y)));
        const float open = Brightness(gl->At(static_cast<int>(aside.x), static_cast<int>(aside.y)));
        if (c.shadowed) {
            EXPECT_LT(underneath, open * 0.75f) << underneath << " vs " << open;
        } else {
            EXPECT_NEAR(underneath, open, 0.02f);
        }
    }
}

}  // namespace
}  // namespace render_test
