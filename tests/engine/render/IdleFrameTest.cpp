/*
 * Holds the engine to making no allocations in frames where the scene stands still. It builds a
 * grid of props with two cameras and a light, lets the world run, then compares the allocation
 * count before and after ten more frames with queries.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSystem.h"
#include "support/AllocationCount.h"
#include "support/TestWorld.h"

namespace render_test {
namespace {

// Frames in which nothing changes allocate nothing, visibility queries included.
TEST(IdleFrame, RenderingAndVisibilityQueriesAllocateNothing) {
    testing_support::TestWorld tw;
    auto mesh = engine::shapes::Box();
    std::vector<engine::MeshRenderer*> renderers;
    for (int i = 0; i < 500; ++i) {
        engine::GameObject& go = tw->CreateGameObject("prop");
        // The grid runs from -25 to 24 on X and from -20 to 70 on Z, so some props are behind the
        // camera and some in view.
        go.transform().SetPosition({static_cast<float>(i % 50) - 25, 0, static_cast<float>(i / 50) * 10 - 20});
        go.AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        renderers.push_back(go.AddComponent<engine::MeshRenderer>());
    }
    tw->Create<engine::Camera>("main").gameObject().SetTag("MainCamera");
    tw->Create<engine::Camera>("mirror").SetDepth(-1);
    tw->Create<engine::Light>("sun");
    auto query = [&] {
        int visible = 0;
        for (const auto* r : renderers) visible += r->isVisible();
        return visible;
    };
    // These steps and the first query come before the count is read, so storage set up on first
    // use is not charged to the idle frames.
    tw.Step(2);
    const int visible = query();
    EXPECT_GT(visible, 0);
    EXPECT_LT(visible, 500);

    const uint64_t before = testing_support::AllocationCount();
    for (int frame = 0; frame < 10; ++frame) {
        tw.Step(1);
        EXPECT_EQ(query(), visible);
    }
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace render_test
