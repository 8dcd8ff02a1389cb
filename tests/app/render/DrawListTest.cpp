// Grouping and ordering of what a camera draws, without a GL context.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "SceneParts.h"
#include "app/render/DrawList.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSystem.h"
#include "support/TestWorld.h"

namespace render_test {
namespace {

using app::render::DrawBatch;
using app::render::DrawList;
using app::render::FaceCulling;
using engine::Vector3;

// Checks how DrawList turns a scene's renderers into batches: opaque ones grouped by geometry and
// winding, transparent ones in drawing order, split into runs of one mesh. Each test fills a fresh
// Fixture, calls Build, and reads the opaque and transparent batches. Objects are numbered through
// the red channel of their material's colour, which comes out again in the instance data, so a
// test can tell which object landed where without knowing how the list stores it.
struct Fixture {
    testing_support::TestWorld tw;
    std::shared_ptr<engine::Mesh> box = engine::shapes::Box();
    std::shared_ptr<engine::Mesh> sphere = engine::shapes::Sphere();
    engine::Camera& camera = AddCamera(tw.world(), {0, 0, -20}, {0, 0, 0});
    DrawList list;

    void Build() { list.Build(engine::RenderSystem::Of(tw.world()), camera); }
    // Red channel of each drawn instance, in drawing order: the tests number their objects with it.
    static std::vector<float> Numbers(std::span<const DrawBatch> batches) {
        std::vector<float> out;
        for (const DrawBatch& b : batches)
            for (const auto& instance : b.instances) out.push_back(instance.color.r);
        return out;
    }
};

// The number goes into red alone. An alpha below 1 is what sends the object to the transparent
// pass.
engine::Color Numbered(float n, float alpha = 1) {
    return {n, 0, 0, alpha};
}

// Shared shapes reuse one Mesh object for the whole case, while New ones make another Mesh each
// time, with equal contents. The pair tells grouping by contents from grouping by identity.
enum class Shape { SharedBox, NewBox, NewTallBox, Sphere, SharedBigPlane, NewBigPlane };

// Which geometry a batch draws, told by its size and vertex count.
std::string GeometryOf(const engine::Mesh& mesh) {
    // The order of these tests matters: size first, then height, because the vertex count alone is
    // not meant to tell a tall box from a plain one. The bounds are the mesh's own, so a box drawn
    // at scale 2 is still a "box". Its 24 vertices are four for each of six faces; whatever is
    // left counts as the sphere.
    if (mesh.vertexCount() > app::render::GeometryPool::kMaxPooledVertices) return "plane";
    if (mesh.bounds().size().y > 1.5f) return "tall box";
    return mesh.vertexCount() == 24 ? "box" : "sphere";
}

struct GroupCase {
    const char* name;
    std::vector<std::pair<Shape, Vector3>> objects;                       // and their scale
    // A multimap, because two batches may have the same geometry and culling, as the two kinds of
    // big plane do.
    std::multimap<std::pair<std::string, FaceCulling>, size_t> expected;  // instances per batch, in drawing order
};

TEST(DrawList, GroupsOpaqueRenderersByGeometryAndWindingWhateverTheirMaterials) {
    const Vector3 one(1);
    const GroupCase cases[] = {
        {"one mesh, a material each",
         {{Shape::SharedBox, one}, {Shape::SharedBox, one}, {Shape::SharedBox, one}},
         {{{"box", FaceCulling::Back}, 3}}},
        {"two meshes",
         {{Shape::SharedBox, one}, {Shape::Sphere, one}, {Shape::SharedBox, Vector3(2)}},
         {{{"box", FaceCulling::Back}, 2}, {{"sphere", FaceCulling::Back}, 1}}},
        {"equal meshes made apart",
         {{Shape::NewBox, one}, {Shape::NewBox, one}, {Shape::SharedBox, one}},
         {{{"box", FaceCulling::Back}, 3}}},
        {"a different mesh made apart",
         {{Shape::NewBox, one}, {Shape::NewTallBox, one}},
         {{{"box", FaceCulling::Back}, 1}, {{"tall box", FaceCulling::Back}, 1}}},
        {"large meshes are told apart by identity",
         {{Shape::SharedBigPlane, one}, {Shape::SharedBigPlane, one}, {Shape::NewBigPlane, one}},
         {{{"plane", FaceCulling::Back}, 2}, {{"plane", FaceCulling::Back}, 1}}},
        {"a mirrored one apart",
         {{Shape::SharedBox, one}, {Shape::SharedBox, Vector3(-1, 1, 1)}},
         {{{"box", FaceCulling::Back}, 1}, {{"box", FaceCulling::BackMirrored}, 1}}},
        {"two mirrorings undo each other", {{Shape::SharedBox, Vector3(-1, -1, 1)}}, {{{"box", FaceCulling::Back}, 1}}},
    };
    // Made once, outside the loop, so that the shared planes are one Mesh. It needs more than
    // kMaxPooledVertices vertices; with fewer, GeometryOf would not call it a plane.
    const auto bigPlane = engine::shapes::Plane(10, 10, 70);
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        float n = 0.1f;
        for (const auto& [shape, scale] : c.objects) {
            std::shared_ptr<engine::Mesh> mesh;
            switch (shape) {
                case Shape::SharedBox:
                    mesh = f.box;
                    break;
                case Shape::NewBox:
                    mesh = engine::shapes::Box();
                    break;
                case Shape::NewTallBox:
                    mesh = engine::shapes::Box({1, 2, 1});
                    break;
                case Shape::Sphere:
                    mesh = f.sphere;
                    break;
                case Shape::SharedBigPlane:
                    mesh = bigPlane;
                    break;
                case Shape::NewBigPlane:
                    mesh = engine::shapes::Plane(10, 10, 70);
                    break;
            }
            // All objects stand at the origin, so only mesh and scale can set them apart. A
            // negative scale on one axis reverses the winding; on two axes the signs cancel, as -1
            // × -1 × 1 = 1.
            AddMesh(f.tw.world(), "object", mesh, ColorMaterial(Numbered(n)), {0, 0, 0}, scale);
            n += 0.1f;
        }
        f.Build();
        // Keys are sorted and equal keys keep the order they were added in. So the planes must
        // come as a batch of 2 and then one of 1, while the order between different keys is not
        // compared.
        std::multimap<std::pair<std::string, FaceCulling>, size_t> batches;
        for (const DrawBatch& b : f.list.opaque())
            batches.emplace(std::pair{GeometryOf(*b.mesh), b.culling}, b.instances.size());
        EXPECT_EQ(batches, c.expected);
        EXPECT_EQ(f.list.objectCount(), c.objects.size());
        std::vector<float> numbers = Fixture::Numbers(f.list.opaque());
        // Grouping may reorder the objects, so the numbers are sorted before comparing. In "two
        // meshes", 0.1 and 0.3 share the box batch and 0.2 is in the sphere's.
        std::sort(numbers.begin(), numbers.end());
        ASSERT_EQ(numbers.size(), c.objects.size());
        for (size_t i = 0; i < numbers.size(); ++i)
            EXPECT_FLOAT_EQ(numbers[i], 0.1f * static_cast<float>(i + 1)) << "each instance keeps its own colour";
    }
}

struct Transparent {
    float z;  // distance from the camera is z + 20
    int sortingOrder;
    bool sphere = false;
};

struct OrderCase {
    const char* name;
    std::vector<Transparent> objects;  // numbered 1, 2, 3... in this order
    std::vector<float> drawOrder;
    // Number of transparent batches: neighbours in drawing order with the same mesh share one.
    size_t runs;
};

TEST(DrawList, DrawsTransparentOnesBySortingOrderThenBackToFrontInRunsOfOneMesh) {
    // With the camera at z = -20, the first case has distances 5, 15 and 10, hence 2, 3, 1. In the
    // second, object 2 is the farthest but its higher sorting order puts it last. In the last case
    // the sphere lies between two boxes; joining the boxes into one batch would break back to
    // front, so there are three runs.
    const OrderCase cases[] = {
        {"farther first", {{-15, 0}, {-5, 0}, {-10, 0}}, {2, 3, 1}, 1},
        {"sorting order before distance", {{-15, 0}, {-5, 1}, {-10, 0}}, {3, 1, 2}, 1},
        {"a negative order goes first", {{-15, 0}, {-5, -1}}, {2, 1}, 1},
        {"equal distances keep their order", {{0, 0}, {0, 0}}, {1, 2}, 1},
        {"another mesh splits the run", {{-15, 0}, {-10, 0, true}, {-5, 0}}, {3, 2, 1}, 3},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        float n = 1;
        for (const Transparent& t : c.objects) {
            AddMesh(f.tw.world(), "glass", t.sphere ? f.sphere : f.box, ColorMaterial(Numbered(n++, 0.5f)), {0, 0, t.z})
                .SetSortingOrder(t.sortingOrder);
        }
        // An opaque object in the same scene, numbered 9 so that it would stand out if it strayed
        // into the transparent order.
        AddBox(f.tw.world(), "opaque", ColorMaterial(Numbered(9)), {0, 0, 0});
        f.Build();
        EXPECT_EQ(Fixture::Numbers(f.list.transparent()), c.drawOrder);
        EXPECT_EQ(f.list.transparent().size(), c.runs);
        EXPECT_EQ(Fixture::Numbers(f.list.opaque()), std::vector<float>{9});
    }
}

struct KindCase {
    const char* name;
    std::function<void(Fixture&)> add;
    size_t opaque, transparent;
};

TEST(DrawList, SortsEachKindOfRendererIntoItsPass) {
    const KindCase cases[] = {
        {"no material draws white",
         [](Fixture& f) {
             AddBox(f.tw.world(), "bare", nullptr, {0, 0, 0});
         },
         1, 0},
        {"render queue 3000 is transparent",
         [](Fixture& f) {
             auto material = ColorMaterial(engine::Color::White());
             // The colour stays fully opaque, so the queue alone has to move the box to the
             // transparent pass.
             material->SetRenderQueue(3000);
             AddBox(f.tw.world(), "queued", material, {0, 0, 0});
         },
         0, 1},
        {"no mesh filter draws nothing", [](Fixture& f) { f.tw->Create<engine::MeshRenderer>("no filter"); }, 0, 0},
        {"an empty mesh draws nothing",
         [](Fixture& f) {
             AddMesh(f.tw.world(), "empty", engine::Mesh::Create("empty", {}, {}),
                     ColorMaterial(engine::Color::White()), {0, 0, 0});
         },
         0, 0},
        {"a sprite",
         [](Fixture& f) {
             AddSprite(f.tw.world(), "arrow", engine::Color::Red(), {0, 0, 0}, {0, 0, 1});
         },
         1, 0},
        {"a faded sprite is transparent",
         [](Fixture& f) {
             AddSprite(f.tw.world(), "arrow", {1, 0, 0, 0.5f}, {0, 0, 0}, {0, 0, 1});
         },
         0, 1},
        {"a sprite without a name draws nothing",
         [](Fixture& f) {
             AddSprite(f.tw.world(), "", engine::Color::Red(), {0, 0, 0}, {0, 0, 1});
         },
         0, 0},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        c.add(f);
        f.Build();
        EXPECT_EQ(Fixture::Numbers(f.list.opaque()).size(), c.opaque);
        EXPECT_EQ(Fixture::Numbers(f.list.transparent()).size(), c.transparent);
        // The count covers only what is drawn: a renderer with no mesh filter or an empty mesh
        // adds nothing to it.
        EXPECT_EQ(f.list.objectCount(), c.opaque + c.transparent);
    }
}

TEST(DrawList, SpritesAreUnlitDoubleSidedQuadsTintedAndSizedByTheirRenderer) {
    Fixture f;
    auto& sprite = AddSprite(f.tw.world(), "WhiteDot", {0.5f, 1, 1, 1}, {0, 0, 0}, {0, 0, 1});
    sprite.SetSize({2, 3});
    sprite.SetFlipX(true);
    sprite.SetSharedMaterial(ColorMaterial({0.5f, 0.5f, 1, 1}));
    f.Build();
    ASSERT_EQ(f.list.opaque().size(), 1u);
    const DrawBatch& batch = f.list.opaque()[0];
    EXPECT_EQ(batch.mesh, &f.list.spriteQuad());
    // Flipping gives the quad a negative width and so turns its winding round; without culling it
    // is drawn either way.
    EXPECT_EQ(batch.culling, FaceCulling::None);
    const auto& instance = batch.instances[0];
    // The renderer's colour times the material's, channel by channel: red 0.5 × 0.5 = 0.25, green
    // 1 × 0.5 = 0.5.
    EXPECT_EQ(instance.color, engine::Vector4(0.25f, 0.5f, 1, 1));
    EXPECT_EQ(instance.params.x, static_cast<float>(app::render::SurfacePattern::Disc));
    EXPECT_EQ(instance.params.y, 0) << "unlit";
    EXPECT_FLOAT_EQ(instance.model[0].x, -2) << "flipped width";
    EXPECT_FLOAT_EQ(instance.model[1].y, 3);
}

TEST(DrawList, AChangedMaterialIsSeenAtTheNextBuild) {
    Fixture f;
    auto material = ColorMaterial(Numbered(0.25f));
    AddBox(f.tw.world(), "box", material, {0, 0, 0});
    f.Build();
    // The new alpha also moves the box to the other pass. The second Build must therefore read the
    // material again and drop the first result: the opaque list ends up empty and the box appears
    // once, as transparent.
    material->SetColor(Numbered(0.75f, 0.5f));
    f.Build();
    EXPECT_TRUE(f.list.opaque().empty());
    EXPECT_EQ(Fixture::Numbers(f.list.transparent()), std::vector<float>{0.75f});
}

}  // namespace
}  // namespace render_test
