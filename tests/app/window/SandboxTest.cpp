/*
 * Checks two built scenes, the sandbox street and the box field, by loading each into a test
 * world, stepping it once and asking the render system what the main camera can see.
 * StreetRenderers does the counting for both, either of all renderers on the street or of the
 * visible ones only. The sandbox test also looks for its light, title and button, and follows a
 * click on the button through to the log.
 */
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "content/sandbox/BoxField.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

namespace app_window_test {
namespace {

// The street runs north from the origin; the city block lies far to the south.
bool OnTheStreet(const engine::Renderer& r) {
    // Anything further south than z -100 belongs to the city block and is left out of the counts.
    return r.transform().position().z > -100;
}

// Counting only what is visible dereferences the main camera, so callers first assert that there
// is one.
size_t StreetRenderers(engine::World& world, bool visibleOnly) {
    const engine::RenderSystem& render = engine::RenderSystem::Of(world);
    size_t n = 0;
    for (const engine::Renderer* r : render.renderers())
        if (OnTheStreet(*r) && (!visibleOnly || render.IsVisibleTo(*r, *render.mainCamera()))) ++n;
    return n;
}

TEST(Sandbox, ShowsAStreetToTheMainCameraWithATitleAndAButton) {
    testing_support::TestWorld tw;
    content::RegisterScenes(tw.world());
    ASSERT_TRUE(tw->LoadSceneNow("Sandbox"));
    tw.Step();
    const engine::RenderSystem& render = engine::RenderSystem::Of(tw.world());
    ASSERT_NE(render.mainCamera(), nullptr);
    ASSERT_EQ(render.lights().size(), 1u);
    EXPECT_EQ(render.lights()[0]->type(), engine::LightType::Directional);
    // At least 36 are asked for in total, and three quarters of the total must be visible: of 36
    // renderers that means 27.
    EXPECT_GE(StreetRenderers(tw.world(), false), 36u);
    // The far end of the street may leave the view, the bulk of it must not.
    EXPECT_GE(StreetRenderers(tw.world(), true), StreetRenderers(tw.world(), false) * 3 / 4);

    bool title = false;
    for (const engine::Text* text : tw->FindObjectsOfType<engine::Text>()) title = title || text->text() == "PATROL";
    EXPECT_TRUE(title);
    engine::Button* button = tw->FindObjectOfType<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(engine::EventSystem::Of(tw.world()).Click(button->gameObject()), "");
    tw.Step();
    EXPECT_TRUE(tw.LogContains("Sandbox: Drive pressed"));
    // Leaving out the first letter lets the search match both "Error" and "error".
    EXPECT_FALSE(tw.LogContains("rror")) << "no errors while building";
}

TEST(BoxField, PutsEveryBoxInFrontOfTheMainCamera) {
    // One box, a few and many, each in a world of its own so that nothing from the previous count
    // remains.
    for (int boxes : {1, 10, 2000}) {
        SCOPED_TRACE(boxes);
        testing_support::TestWorld tw;
        // The count is captured by copy, since the builder runs only when the scene is loaded
        // below.
        tw->RegisterScene("BoxField", [boxes](engine::World& w) { content::BuildBoxField(w, boxes); });
        ASSERT_TRUE(tw->LoadSceneNow("BoxField"));
        tw.Step();
        const engine::RenderSystem& render = engine::RenderSystem::Of(tw.world());
        ASSERT_NE(render.mainCamera(), nullptr);
        EXPECT_EQ(render.renderers().size(), static_cast<size_t>(boxes) + 1) << "the boxes and the ground";
        // Equal to the total above, so no renderer may be outside the view, and the ground has to
        // be visible as well.
        EXPECT_EQ(StreetRenderers(tw.world(), true), static_cast<size_t>(boxes) + 1);
    }
}

}  // namespace
}  // namespace app_window_test
