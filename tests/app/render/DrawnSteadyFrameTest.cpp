// A frame that draws what the last one drew allocates nothing.

#include <atomic>
#include <cstdlib>
#include <new>

#include "DrawnFixture.h"
#include "SceneParts.h"
#include "app/render/RenderQuality.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"

namespace {
// Replacement allocation functions can only be global, so the count is too.
std::atomic<size_t> g_allocations{0};
}  // namespace

// AddressSanitizer brings its own allocation functions, which shared
// libraries keep calling: replacing them there would mix the two.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCountingAllocations = false;
#else
constexpr bool kCountingAllocations = true;
void* operator new(size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
#endif

namespace render_test {
namespace {

using engine::Vector3;

TEST_F(Drawn, ASteadyFrameAllocatesNothing) {
    if (!kCountingAllocations) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    for (const int quality : {app::render::kHighQuality, app::render::kLowQuality}) {
        SCOPED_TRACE(testing::Message() << "quality " << quality);
        Stage stage(*gl);
        engine::World& world = stage.tw.world();
        engine::Device::Of(world).SetQualityLevel(quality);
        engine::Camera& main = AddCamera(world, {0, 10, -30}, {0, 0, 0});
        main.SetClearFlags(engine::CameraClearFlags::Skybox);
        AddCamera(world, {0, 30, 0}, {0, 0, 0}).SetDepth(1);  // a second camera: the lists are rebuilt per camera
        AddSun(world, {0.3f, -1, 0.4f});
        auto& ground = AddBox(world, "ground", ColorMaterial(engine::Color::White()), {0, -0.5f, 0}, {100, 1, 100});
        ground.gameObject().AddComponent<engine::BoxCollider>();
        const auto sphere = engine::shapes::Sphere();
        const char* textures[] = {"", "asphalt", "grass", "building_windows"};
        for (int i = 0; i < 200; ++i) {
            const Vector3 at{static_cast<float>(i % 20) * 2 - 20, 0.5f, static_cast<float>(i / 20) * 2 - 10};
            auto material = ColorMaterial({static_cast<float>(i % 5) / 5, 0.5f, 0.5f, i % 10 == 0 ? 0.5f : 1.0f});
            material->SetMainTexture(textures[i % 4]);
            auto& renderer = i % 3 ? AddBox(world, "box", material, at) : AddMesh(world, "ball", sphere, material, at);
            if (i % 7 == 0) renderer.gameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        }
        AddSprite(world, "dot", engine::Color::Red(), {0, 3, 0}, {0, 0, 1});
        // Short lives: every particle is born within the first frames and keeps being born again.
        world.CreateGameObject("smoke").AddComponent<engine::ParticleSystem>()->SetStartLifetime(0.05f);
        stage.Render(5);  // caches fill

        const size_t before = g_allocations.load();
        stage.Render(10);
        EXPECT_EQ(g_allocations.load() - before, 0u);
        EXPECT_GT(stage.renderer.stats().objectsDrawn, 200u);
        EXPECT_EQ(stage.renderer.stats().shadowDrawCalls > 0, quality == app::render::kHighQuality)
            << "sun shadows are drawn at high quality only";
        EXPECT_GT(stage.renderer.stats().particles, 0u);
    }
}

}  // namespace
}  // namespace render_test
