// Instanced batches, the draw counts they give and the mesh uploads behind them.

#include <functional>

#include "DrawnFixture.h"
#include "SceneParts.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshShapes.h"

namespace render_test {
namespace {

using engine::Vector3;

// Draw calls are expected to follow the number of distinct meshes, not of materials: 500 boxes
// take 1 call even with 500 materials, and mixing in spheres makes it 2. Splitting batches by
// material or colour would break this.
TEST_F(Drawn, ManyObjectsOfOneMeshAreOneDrawCallWhateverTheirColours) {
    struct Case {
        const char* name;
        int materials;  // shared round-robin among the objects
        bool halfAreSpheres;
        uint64_t drawCalls;
    };
    const Case cases[] = {
        {"one material", 1, false, 1},
        {"five materials", 5, false, 1},
        {"a material each", 500, false, 1},
        {"boxes and spheres", 5, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(*gl);
        AddCamera(stage.tw.world(), {0, 0, -40}, {0, 0, 0});
        const auto box = engine::shapes::Box();
        const auto sphere = engine::shapes::Sphere();
        std::vector<std::shared_ptr<engine::Material>> materials;
        // Green stays at 1 while red and blue vary, so the check at the end finds the objects
        // whatever their colour; i = 8 gives red 1/7 and blue 2/3.
        for (int i = 0; i < c.materials; ++i)
            materials.push_back(GlowMaterial({static_cast<float>(i % 7) / 7, 1, static_cast<float>(i % 3) / 3, 1}));
        uint64_t triangles = 0;
        // The objects fill a grid of 25 columns and 20 rows, 1.5 apart, around the view's centre:
        // i = 27 is column 2, row 1, at x -15, y -12.5.
        for (int i = 0; i < 500; ++i) {
            const bool isSphere = c.halfAreSpheres && i % 2 == 1;
            const auto& mesh = isSphere ? sphere : box;
            // Summed per object, so the renderer's figure must count each instance and not the
            // shared mesh once.
            triangles += mesh->triangleCount();
            AddMesh(stage.tw.world(), "object", mesh, materials[static_cast<size_t>(i % c.materials)],
                    {static_cast<float>(i % 25) * 1.5f - 18, static_cast<float>(i / 25) * 1.5f - 14, 0});
        }
        stage.Render();
        const app::render::RenderStats stats = stage.renderer.stats();
        EXPECT_EQ(stats.drawCalls, c.drawCalls);
        EXPECT_EQ(stats.objectsDrawn, 500u);
        EXPECT_EQ(stats.triangles, triangles);
        EXPECT_GT(gl->Centroid([](const Rgb& p) { return p.g > 0.9f; }).first, 0) << "the objects are on screen";
    }
}

TEST_F(Drawn, AMeshIsUploadedOnceAndAgainOnlyWhenItChanges) {
    Stage stage(*gl);
    AddCamera(stage.tw.world(), {0, 0, -10}, {0, 0, 0});
    auto mesh = engine::shapes::Box();
    AddMesh(stage.tw.world(), "a", mesh, GlowMaterial(engine::Color::Green()), {0, 0, 0});
    AddMesh(stage.tw.world(), "b", mesh, GlowMaterial(engine::Color::Green()), {2, 0, 0});
    stage.Render();
    const uint64_t first = stage.renderer.meshUploads();
    EXPECT_EQ(first, 1u) << "two renderers, one mesh";
    stage.Render(3);
    EXPECT_EQ(stage.renderer.meshUploads(), first) << "unchanged meshes stay on the GPU";

    // The vertices are copied, edited and handed back, so the change reaches the mesh through
    // SetVertices. Raised by 4, the unit box spans 3.5 to 4.5 and leaves the centre empty.
    std::vector<Vector3> moved = mesh->vertices();
    for (Vector3& v : moved) v.y += 4;
    mesh->SetVertices(moved);
    stage.Render();
    EXPECT_EQ(stage.renderer.meshUploads(), first + 1);
    EXPECT_FALSE(IsGreen(gl->Centre())) << "the moved vertices are drawn: " << gl->Centre();
    // Rows count upward from the bottom, so the raised boxes must sit above row 70.
    EXPECT_GT(gl->Centroid(IsGreen).second, kHeight / 2.0f + 10);
}

// Ten separate mesh objects with equal contents must be matched by what they hold; matching by
// pointer would give 10 uploads and 10 calls.
TEST_F(Drawn, EqualMeshesMadeApartShareOneUploadAndOneDrawCall) {
    Stage stage(*gl);
    AddCamera(stage.tw.world(), {0, 0, -20}, {0, 0, 0});
    for (int i = 0; i < 10; ++i)  // each AddBox makes a Box() of its own
        AddBox(stage.tw.world(), "crate", GlowMaterial(engine::Color::Green()), {static_cast<float>(i) - 5, 0, 0});
    stage.Render();
    EXPECT_EQ(stage.renderer.meshUploads(), 1u);
    EXPECT_EQ(stage.renderer.stats().drawCalls, 1u);
}

TEST_F(Drawn, AMeshSwappedForAnotherShowsTheNewOne) {
    Stage stage(*gl);
    AddCamera(stage.tw.world(), {0, 0, -10}, {0, 0, 0});
    engine::MeshRenderer& box = AddBox(stage.tw.world(), "box", GlowMaterial(engine::Color::Green()), {0, 0, 0});
    stage.Render();
    EXPECT_FALSE(IsGreen(gl->At(kWidth / 2, kHeight / 2 + 15))) << "a unit box reaches not so high";
    // The freed mesh's address may well come back for the new one: it must not be taken for the old.
    box.GetComponent<engine::MeshFilter>()->SetSharedMesh(nullptr);
    // The new box reaches 2 units above the centre, enough to cover the pixel that the unit box
    // missed.
    box.GetComponent<engine::MeshFilter>()->SetSharedMesh(engine::shapes::Box({1, 4, 1}));
    // Read after the swap and before the frame, so the one extra upload is that of the frame
    // itself.
    const uint64_t before = stage.renderer.meshUploads();
    stage.Render();
    EXPECT_EQ(stage.renderer.meshUploads(), before + 1);
    EXPECT_TRUE(IsGreen(gl->At(kWidth / 2, kHeight / 2 + 15))) << gl->At(kWidth / 2, kHeight / 2 + 15);
}

}  // namespace
}  // namespace render_test
