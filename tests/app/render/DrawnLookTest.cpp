// A small street scene with every feature in it, saved as a picture to look at.

#include <iostream>

#include "DrawnFixture.h"
#include "SceneParts.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshShapes.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Vector3;

// One scale serves both texture axes, so the barrier's 2 is passed on as {2, 2}.
std::shared_ptr<engine::Material> Textured(const Color& color, const std::string& texture, float scale = 1) {
    auto material = ColorMaterial(color);
    material->SetMainTexture(texture);
    material->SetMainTextureScale({scale, scale});
    return material;
}

// A police car of boxes and cylinders, on a kinematic body.
void AddCar(engine::World& world, const Vector3& at, float yaw) {
    // The root carries position, yaw and body, and the parts hang below it, so placing the root
    // places the whole car.
    engine::GameObject& car = world.CreateGameObject("car");
    car.transform().SetPosition(at);
    car.transform().SetEulerAngles({0, yaw, 0});
    car.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto part = [&](const char* name, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                    const Vector3& position, const Vector3& scale, const Vector3& euler = Vector3(0)) {
        auto& renderer = AddMesh(world, name, std::move(mesh), std::move(material), Vector3(0), scale);
        // Parenting comes before the local position and angles, which are then read in the car's
        // space. In the car at {-2, 0, 12} turned by 180, the red siren's local {-0.35, 1.55,
        // -0.3} lands at world x -1.65, z 12.3.
        renderer.transform().SetParent(&car.transform(), false);
        renderer.transform().SetLocalPosition(position);
        renderer.transform().SetLocalEulerAngles(euler);
    };
    const auto box = engine::shapes::Box();
    const auto wheel = engine::shapes::Cylinder(0.5f, 1, 20);
    part("body", box, ColorMaterial({0.92f, 0.93f, 0.95f, 1}), {0, 0.65f, 0}, {1.9f, 0.6f, 4.4f});
    // At 1.92 against the body's 1.9 the stripe stands out by 0.01 on each side; equal widths
    // would put two faces in one plane and make them flicker.
    part("stripe", box, ColorMaterial({0.08f, 0.15f, 0.45f, 1}), {0, 0.6f, 0}, {1.92f, 0.2f, 4.2f});
    part("cabin", box, ColorMaterial({0.1f, 0.12f, 0.16f, 1}), {0, 1.2f, -0.3f}, {1.6f, 0.55f, 2.2f});
    part("siren red", box, GlowMaterial({1, 0.1f, 0.1f, 1}), {-0.35f, 1.55f, -0.3f}, {0.6f, 0.15f, 0.3f});
    part("siren blue", box, GlowMaterial({0.1f, 0.3f, 1, 1}), {0.35f, 1.55f, -0.3f}, {0.6f, 0.15f, 0.3f});
    // Scaled by 0.7, a wheel of radius 0.5 gets radius 0.35, the height of its centre, so it
    // touches the ground at 0. The roll of 90 degrees lays its axis across the car.
    for (float x : {-0.85f, 0.85f})
        for (float z : {-1.4f, 1.4f})
            part("wheel", wheel, ColorMaterial({0.06f, 0.06f, 0.06f, 1}), {x, 0.35f, z}, {0.7f, 0.3f, 0.7f},
                 {0, 0, 90});
}

TEST_F(Drawn, AStreetSceneLooksRight) {
    // The fixture's small target is replaced by a 640 by 360 one before the Stage is made, since
    // the Stage keeps a reference to it.
    gl.reset();
    std::string whyNot;
    gl = OffscreenGl::Create(640, 360, whyNot);
    ASSERT_TRUE(gl) << whyNot;
    Stage stage(*gl);
    engine::World& world = stage.tw.world();
    app::render::RenderSettings settings;
    settings.fogStart = 40;
    settings.fogEnd = 160;
    stage.renderer.SetRenderSettings(settings);

    engine::Camera& camera = AddCamera(world, {-7, 4.5f, -11}, {0, 0.5f, 4});
    camera.SetClearFlags(engine::CameraClearFlags::Skybox);
    AddSun(world, {0.45f, -0.8f, 0.4f}, 1.1f, {1, 0.96f, 0.88f, 1});

    const auto box = engine::shapes::Box();
    auto& ground = AddBox(world, "grass", Textured({0.32f, 0.52f, 0.25f, 1}, "Grass"), {0, -0.5f, 0}, {400, 1, 400});
    ground.gameObject().AddComponent<engine::BoxCollider>();
    // Grass, road and lane marks end at heights 0, 0.02 and 0.035, so no two of these top faces
    // share a plane.
    AddBox(world, "road", Textured({0.24f, 0.24f, 0.26f, 1}, "Road_Asphalt"), {0, 0.01f, 0}, {8, 0.02f, 400});
    for (float z = -20; z < 200; z += 8)
        AddBox(world, "lane mark", ColorMaterial({0.95f, 0.95f, 0.9f, 1}), {0, 0.025f, z}, {0.15f, 0.02f, 3});
    for (int i = 0; i < 14; ++i) {
        const float z = static_cast<float>(i) * 14;
        // Gives 6, 12, 18, 9, 15 and then repeats, a skyline that varies but is the same in each
        // run. Half the height as y stands the building on the ground.
        const float height = 6 + static_cast<float>((i * 7) % 5) * 3;
        const Color tone{0.55f + 0.05f * static_cast<float>(i % 3), 0.45f, 0.38f, 1};
        AddBox(world, "building", Textured(tone, "brick_wall"), {-13, height / 2, z}, {8, height, 10});
        AddBox(world, "building", Textured({0.7f, 0.72f, 0.75f, 1}, "concrete"), {14, height / 2 + 2, z + 5},
               {8, height + 4, 10});
    }
    AddCar(world, {1.8f, 0, 2}, 0);
    AddCar(world, {-2, 0, 12}, 180);
    auto& barrier = AddBox(world, "barrier", Textured({0.95f, 0.55f, 0.1f, 1}, "barrier_stripes", 2), {-4.5f, 0.5f, 6},
                           {0.3f, 1, 3});
    barrier.gameObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    AddBox(world, "bus shelter glass", ColorMaterial({0.6f, 0.8f, 0.9f, 0.35f}), {-6.5f, 1.2f, -1}, {0.1f, 2.4f, 3});
    AddSprite(world, "glow dot", {1, 0.85f, 0.3f, 1}, {-6.5f, 3.2f, 1}, {0, 0, 1}).SetSize({0.6f, 0.6f});

    stage.Render(2);
    const std::filesystem::path picture = std::filesystem::path(testing::TempDir()) / "patrol_render_street.png";
    gl->SavePng(picture);
    std::cout << "street scene picture: " << picture.string() << "\n";
    RecordProperty("picture", picture.string());

    const app::render::RenderStats stats = stage.renderer.stats();
    // Close to eighty objects go into this scene, so the limit of 8 can hold just as long as equal
    // meshes are batched across materials.
    EXPECT_LE(stats.drawCalls, 8u) << "sky, boxes of a few sizes, wheels, sprite, shadows, glass";
    // The limits on green and blue keep out the orange barrier, whose colour has green at 0.55.
    EXPECT_GT(gl->Centroid([](const Rgb& p) { return p.r > 0.9f && p.g < 0.3f && p.b < 0.3f; }).first, 0)
        << "the red siren glows";
    const Rgb sky = gl->At(320, 355);
    EXPECT_GT(sky.b, sky.r) << "blue sky at the top " << sky;
}

}  // namespace
}  // namespace render_test
