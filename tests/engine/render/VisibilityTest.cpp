/*
 * Checks which renderers count as visible, through camera views, layer distances, masks and the
 * enabled state of both sides. The fixture supplies a world and one main camera, and a helper adds
 * unit boxes to it. Two tests run tables of cases against that one camera, so each case first
 * restores the settings that others change. The rest cover several cameras, sprites and the lists
 * of active renderers and cameras.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace render_test {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::Vector3;

// A unit box with a mesh renderer.
MeshRenderer& Box(engine::World& world, const char* name, const Vector3& position) {
    // The object belongs to the world, so the returned reference must not be used once the object
    // has been destroyed.
    GameObject& go = world.CreateGameObject(name);
    go.AddComponent<MeshFilter>()->SetSharedMesh(engine::shapes::Box());
    go.transform().SetPosition(position);
    return *go.AddComponent<MeshRenderer>();
}

// One camera at the origin looking along +Z: 60° vertical, 16:9, 0.3 to 100.
class VisibilityTest : public ::testing::Test {
protected:
    // The camera is created through the world, so the world must be declared first in the class.
    VisibilityTest() : camera(tw->Create<Camera>("Main Camera")) {
        camera.SetFarClipPlane(100);
        camera.gameObject().SetTag("MainCamera");
    }
    testing_support::TestWorld tw;
    Camera& camera;
};

TEST_F(VisibilityTest, RendererIsVisibleOnlyInsideAnEnabledCamerasView) {
    struct Case {
        const char* what;
        Vector3 position;
        int layer = 0;
        float layer12Distance = 0;
        void (*change)(Camera&, MeshRenderer&) = nullptr;
        bool visible;
    };
    // At depth 10 the view reaches 10 * tan(30°) = 5.77 up and 10.26 sideways. The box has half
    // size 0.5, so at z = -0.1 it reaches 0.4, past the near plane at 0.3, while at z = -0.3 it
    // stops at 0.2. At 100.4 its front is at 99.9, inside the far plane, and at 101 it begins at
    // 100.5.
    const Case cases[] = {
        {.what = "ahead", .position = {0, 0, 10}, .visible = true},
        {.what = "behind", .position = {0, 0, -10}, .visible = false},
        {.what = "behind but overlapping the eye", .position = {0, 0, -0.1f}, .visible = true},
        {.what = "beyond the far plane", .position = {0, 0, 101}, .visible = false},
        {.what = "straddling the far plane", .position = {0, 0, 100.4f}, .visible = true},
        {.what = "nearer than the near plane", .position = {0, 0, -0.3f}, .visible = false},
        {.what = "left of the view", .position = {-30, 0, 10}, .visible = false},
        {.what = "just inside the right edge", .position = {10.7f, 0, 10}, .visible = true},
        {.what = "above the view", .position = {0, 7, 10}, .visible = false},
        {.what = "within its layer's distance",
         .position = {0, 0, 30},
         .layer = 12,
         .layer12Distance = 40,
         .visible = true},
        {.what = "beyond its layer's distance",
         .position = {0, 0, 50},
         .layer = 12,
         .layer12Distance = 40,
         .visible = false},
        {.what = "layer distance past the far plane",
         .position = {0, 0, 150},
         .layer = 12,
         .layer12Distance = 500,
         .visible = false},
        {.what = "another layer's distance",
         .position = {0, 0, 50},
         .layer = 13,
         .layer12Distance = 40,
         .visible = true},
        {.what = "layer not drawn by the camera",
         .position = {0, 0, 10},
         .layer = 5,
         .change = [](Camera& c, MeshRenderer&) { c.SetCullingMask(~(1u << 5)); },
         .visible = false},
        {.what = "camera disabled",
         .position = {0, 0, 10},
         .change = [](Camera& c, MeshRenderer&) { c.SetEnabled(false); },
         .visible = false},
        {.what = "camera object inactive",
         .position = {0, 0, 10},
         .change = [](Camera& c, MeshRenderer&) { c.gameObject().SetActive(false); },
         .visible = false},
        {.what = "renderer disabled",
         .position = {0, 0, 10},
         .change = [](Camera&, MeshRenderer& r) { r.SetEnabled(false); },
         .visible = false},
        {.what = "renderer without a mesh",
         .position = {0, 0, 10},
         .change = [](Camera&, MeshRenderer& r) { r.GetComponent<MeshFilter>()->SetSharedMesh(nullptr); },
         .visible = false},
        {.what = "camera turned round",
         .position = {0, 0, -10},
         .change =
             [](Camera& c, MeshRenderer&) {
                 c.transform().SetEulerAngles({0, 180, 0});
             },
         .visible = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases may have disabled, turned or masked the shared camera, so everything they
        // can change is put back before the next box is placed.
        camera.SetEnabled(true);
        camera.gameObject().SetActive(true);
        camera.transform().SetEulerAngles({0, 0, 0});
        camera.SetCullingMask(~0u);
        // Zero leaves a layer at the camera's far plane, so layer 12 alone can differ. A distance
        // of 500 still ends at the far plane of 100, which hides the box at 150.
        float distances[32] = {};
        distances[12] = c.layer12Distance;
        camera.SetLayerCullDistances(distances);
        MeshRenderer& box = Box(tw.world(), "box", c.position);
        box.gameObject().SetLayer(c.layer);
        // The change comes after the common setup, so it overrides the restored camera settings
        // and acts on a complete box.
        if (c.change) c.change(camera, box);
        EXPECT_EQ(box.isVisible(), c.visible);
        tw->Destroy(&box.gameObject());
        // The step lets the destruction take effect, so boxes do not pile up from case to case.
        tw.Step(1);
    }
}

TEST_F(VisibilityTest, AnyEnabledCameraIsEnough) {
    MeshRenderer& box = Box(tw.world(), "box", {0, 0, -10});
    // The main camera looks along +Z and the box is behind it, so a later yes must come from the
    // second camera.
    EXPECT_FALSE(box.isVisible());
    Camera& rear = tw->Create<Camera>("rear");
    rear.transform().SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(box.isVisible());
    // isVisible() asks every enabled camera, while this asks a single one, which tells the two
    // views apart.
    EXPECT_TRUE(engine::RenderSystem::Of(tw.world()).IsVisibleTo(box, rear));
    EXPECT_FALSE(engine::RenderSystem::Of(tw.world()).IsVisibleTo(box, camera));
    rear.SetEnabled(false);
    EXPECT_FALSE(box.isVisible());
}

// Bounds and frustums are cached: every kind of change must reach the answer.
TEST_F(VisibilityTest, ChangesAfterAQueryAreSeenByTheNext) {
    using Step = void (*)(Camera&, MeshRenderer&);
    struct Case {
        const char* what;
        Step setup;  // may be null
        Step change;
    };
    // Each change has to flip the answer. At z = -2 a unit box ends at -1.5, behind the eye, but
    // six times as large it reaches 1 and comes into view. Narrowing the field to 10 degrees
    // leaves about 1.6 to the side at the box's depth, short of its near edge at 2.5. A screen of
    // 400 by 800 cuts the half width at depth 10 from 10.26 to 2.89, which leaves out the box at
    // 8.
    const Case cases[] = {
        {"object moved", nullptr,
         [](Camera&, MeshRenderer& r) {
             r.transform().SetPosition({0, 0, -10});
         }},
        {"parent moved", nullptr,
         [](Camera&, MeshRenderer& r) {
             // The parent starts at the origin, so moving it by -20 carries the box from 10 to
             // -10, although the box's own local position is untouched.
             r.transform().parent()->SetPosition({0, 0, -20});
         }},
        {"object scaled",
         [](Camera&, MeshRenderer& r) {
             r.transform().SetPosition({0, 0, -2});
         },
         [](Camera&, MeshRenderer& r) { r.transform().SetLocalScale(Vector3(6)); }},
        {"camera moved", nullptr,
         [](Camera& c, MeshRenderer&) {
             c.transform().SetPosition({0, 0, 20});
         }},
        {"camera narrowed",
         [](Camera&, MeshRenderer& r) {
             r.transform().SetPosition({3, 0, 10});
         },
         [](Camera& c, MeshRenderer&) { c.SetFieldOfView(10); }},
        {"far plane brought in", nullptr, [](Camera& c, MeshRenderer&) { c.SetFarClipPlane(5); }},
        {"screen made narrow",
         [](Camera&, MeshRenderer& r) {
             r.transform().SetPosition({8, 0, 10});
         },
         [](Camera&, MeshRenderer& r) { engine::RenderSystem::Of(r.world()).SetScreenSize(400, 800); }},
        {"mesh replaced",
         [](Camera&, MeshRenderer& r) {
             r.transform().SetPosition({0, 0, -2});
         },
         [](Camera&, MeshRenderer& r) {
             r.GetComponent<MeshFilter>()->SetSharedMesh(engine::shapes::Box(Vector3(6)));
         }},
        {"mesh deformed",
         [](Camera&, MeshRenderer& r) {
             r.transform().SetPosition({0, 0, -2});
         },
         [](Camera&, MeshRenderer& r) {
             const auto& mesh = r.GetComponent<MeshFilter>()->sharedMesh();
             std::vector<Vector3> stretched = mesh->vertices();
             for (Vector3& v : stretched) v.z *= 10;
             // The same mesh object stays assigned and only its vertices change, so the renderer
             // has to notice an edit inside the mesh. The half depth grows from 0.5 to 5, and the
             // box at -2 now reaches 3.
             mesh->SetVertices(stretched);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores what the changes below alter. No case turns the camera, so its rotation is left
        // alone.
        camera.transform().SetPosition({0, 0, 0});
        camera.SetFieldOfView(60);
        camera.SetFarClipPlane(100);
        engine::RenderSystem::Of(tw.world()).SetScreenSize(1280, 720);
        GameObject& parent = tw->CreateGameObject("parent");
        MeshRenderer& box = Box(tw.world(), "box", {0, 0, 10});
        box.transform().SetParent(&parent.transform());
        if (c.setup) c.setup(camera, box);
        // This query must come before the change: it fills the caches, so the second query can
        // differ only if the change made them stale.
        const bool before = box.isVisible();
        c.change(camera, box);
        // Some cases bring the box into view and others take it out, so the test asks for a
        // different answer and not for a fixed one.
        EXPECT_NE(box.isVisible(), before);
        tw->Destroy(&parent);
        tw.Step(1);
    }
}

TEST_F(VisibilityTest, SpriteIsSeenByItsRectangleOnceItHasASprite) {
    auto& lamp = tw->Create<engine::SpriteRenderer>("lamp");
    // The view ends at 5.77 at this depth. A unit square reaches down to 5.9 and misses it, while
    // a height of 2 reaches 5.4 and enters it.
    lamp.transform().SetPosition({0, 6.4f, 10});  // just above the view for a unit square
    EXPECT_FALSE(lamp.isVisible());               // no sprite yet
    lamp.SetSprite("lamp_on");
    EXPECT_FALSE(lamp.isVisible());
    lamp.SetSize({1, 2});
    EXPECT_TRUE(lamp.isVisible());
    // The bounds are half the size on X and Y and have no depth, so flat bounds must work in the
    // view test too.
    EXPECT_EQ(lamp.bounds()->extents, Vector3(0.5f, 1, 0));
}

TEST_F(VisibilityTest, RegistryHoldsOnlyEnabledRenderersAndCameras) {
    auto& system = engine::RenderSystem::Of(tw.world());
    MeshRenderer& a = Box(tw.world(), "a", {0, 0, 5});
    MeshRenderer& b = Box(tw.world(), "b", {0, 0, 6});
    MeshRenderer& c = Box(tw.world(), "c", {0, 0, 7});
    EXPECT_EQ(system.renderers().size(), 3u);
    // The two ways of dropping out are tested together: a component switched off and an object
    // made inactive.
    a.SetEnabled(false);
    b.gameObject().SetActive(false);
    ASSERT_EQ(system.renderers().size(), 1u);
    EXPECT_EQ(system.renderers()[0], &c);
    a.SetEnabled(true);
    tw->Destroy(&c.gameObject());
    // The destroyed renderer is looked for only after a step. By then the first box is enabled
    // again and the second is still inactive, so one entry remains.
    tw.Step(1);
    ASSERT_EQ(system.renderers().size(), 1u);
    EXPECT_EQ(system.renderers()[0], &a);
    EXPECT_EQ(system.cameras().size(), 1u);
    // The visitor receives the base type, so the cast back allows comparing addresses; a renderer
    // of another type would show up as a null entry and fail the comparison.
    std::vector<const MeshRenderer*> seen;
    system.ForEachVisible(camera,
                          [&](const engine::Renderer& r) { seen.push_back(dynamic_cast<const MeshRenderer*>(&r)); });
    EXPECT_EQ(seen, std::vector<const MeshRenderer*>{&a});
}

}  // namespace
}  // namespace render_test
