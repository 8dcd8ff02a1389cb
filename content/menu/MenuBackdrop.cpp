#include "content/menu/MenuBackdrop.h"

#include <array>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace content::menu {
namespace {

using engine::Color;
using engine::Vector3;

struct Pose {
    Vector3 position{0};
    Vector3 euler{0};
    Vector3 scale{1};
};

std::shared_ptr<engine::Material> Paint(std::string name, const Color& color, bool glows = false) {
    auto material = engine::Material::Create(std::move(name));
    material->SetColor(color);
    if (glows) {
        material->SetColor(engine::Material::kEmissionColor, color);
        material->EnableKeyword(engine::Material::kEmissionKeyword);
    }
    return material;
}

engine::GameObject& Solid(engine::World& world, std::string name, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, const Pose& pose,
                          engine::Transform* parent = nullptr) {
    engine::GameObject& go = world.CreateGameObject(std::move(name), parent);
    go.transform().SetLocalPosition(pose.position);
    go.transform().SetLocalEulerAngles(pose.euler);
    go.transform().SetLocalScale(pose.scale);
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

// A patrol car about 4.5 m long, its origin on the ground under its centre.
void BuildPoliceCar(engine::World& world) {
    auto box = engine::shapes::Box();
    auto wheel = engine::shapes::Cylinder(0.5f, 1, 20);
    auto navy = Paint("Car body", {0.07f, 0.11f, 0.24f, 1});
    auto white = Paint("Car panels", {0.93f, 0.94f, 0.96f, 1});
    auto glass = Paint("Car glass", {0.10f, 0.14f, 0.20f, 1});
    auto tyre = Paint("Tyre", {0.06f, 0.06f, 0.07f, 1});
    auto rim = Paint("Rim", {0.70f, 0.72f, 0.76f, 1});

    engine::GameObject& car = world.CreateGameObject("PoliceCar");
    car.transform().SetPosition({0, 0, 0});
    car.transform().SetEulerAngles({0, 205, 0});
    engine::Transform* body = &car.transform();

    Solid(world, "Body", box, navy, {{0, 0.62f, 0}, {0, 0, 0}, {1.9f, 0.55f, 4.5f}}, body);
    Solid(world, "DoorBand", box, white, {{0, 0.70f, -0.1f}, {0, 0, 0}, {1.93f, 0.26f, 2.3f}}, body);
    Solid(world, "Bonnet", box, white, {{0, 0.91f, 1.45f}, {0, 0, 0}, {1.8f, 0.04f, 1.3f}}, body);
    Solid(world, "Cabin", box, glass, {{0, 1.15f, -0.25f}, {0, 0, 0}, {1.72f, 0.52f, 2.2f}}, body);
    Solid(world, "Roof", box, white, {{0, 1.43f, -0.3f}, {0, 0, 0}, {1.74f, 0.06f, 1.9f}}, body);
    Solid(world, "LightBarRed", box, Paint("Red lamp", {1, 0.12f, 0.12f, 1}, true),
          {{-0.33f, 1.54f, -0.2f}, {0, 0, 0}, {0.62f, 0.16f, 0.32f}}, body);
    Solid(world, "LightBarBlue", box, Paint("Blue lamp", {0.15f, 0.35f, 1, 1}, true),
          {{0.33f, 1.54f, -0.2f}, {0, 0, 0}, {0.62f, 0.16f, 0.32f}}, body);
    auto headlight = Paint("Headlight", {1, 0.95f, 0.75f, 1}, true);
    auto taillight = Paint("Tail light", {0.8f, 0.05f, 0.05f, 1}, true);
    for (const float side : {-0.62f, 0.62f}) {
        Solid(world, "Headlight", box, headlight, {{side, 0.72f, 2.26f}, {0, 0, 0}, {0.4f, 0.14f, 0.04f}}, body);
        Solid(world, "TailLight", box, taillight, {{side, 0.74f, -2.26f}, {0, 0, 0}, {0.4f, 0.14f, 0.04f}}, body);
    }
    Solid(world, "FrontBumper", box, glass, {{0, 0.42f, 2.28f}, {0, 0, 0}, {1.9f, 0.18f, 0.12f}}, body);
    Solid(world, "RearBumper", box, glass, {{0, 0.42f, -2.28f}, {0, 0, 0}, {1.9f, 0.18f, 0.12f}}, body);

    // Wheels stand on the ground: the cylinder's axis turned from Y to X.
    constexpr float kRadius = 0.36f;
    for (const float x : {-0.92f, 0.92f})
        for (const float z : {-1.45f, 1.45f}) {
            engine::GameObject& w = Solid(world, "Wheel", wheel, tyre,
                                          {{x, kRadius, z}, {0, 0, 90}, {2 * kRadius, 0.28f, 2 * kRadius}}, body);
            Solid(world, "Rim", wheel, rim, {{0, 0, 0}, {0, 0, 0}, {0.6f, 1.04f, 0.6f}}, &w.transform());
        }
}

void BuildStreet(engine::World& world) {
    auto box = engine::shapes::Box();
    Solid(world, "Ground", engine::shapes::Plane(240, 240, 12), Paint("Verge", {0.30f, 0.40f, 0.27f, 1}),
          {{0, 0, 40}});
    Solid(world, "Road", box, Paint("Asphalt", {0.20f, 0.20f, 0.22f, 1}), {{2, 0.01f, 40}, {0, 0, 0}, {9, 0.02f, 240}});
    auto stripe = Paint("Road marking", {0.95f, 0.92f, 0.80f, 1});
    engine::GameObject& markings = world.CreateGameObject("RoadMarkings");
    for (int i = 0; i < 24; ++i)
        Solid(world, "Stripe", box, stripe,
              {{2, 0.025f, -30 + static_cast<float>(i) * 8}, {0, 0, 0}, {0.18f, 0.01f, 3.5f}}, &markings.transform());

    const std::array<Color, 4> facades = {{{0.55f, 0.58f, 0.66f, 1},
                                           {0.72f, 0.64f, 0.52f, 1},
                                           {0.40f, 0.47f, 0.60f, 1},
                                           {0.62f, 0.42f, 0.38f, 1}}};
    engine::GameObject& blocks = world.CreateGameObject("Blocks");
    for (int i = 0; i < 8; ++i) {
        const float height = 8 + static_cast<float>((i * 5) % 4) * 5;
        const float z = 14 + static_cast<float>(i) * 14;
        const float x = (i % 2 == 0) ? -12.0f : 16.0f;
        Solid(world, "Block " + std::to_string(i), box,
              Paint("Facade " + std::to_string(i), facades[static_cast<size_t>(i) % facades.size()]),
              {{x, height / 2, z}, {0, 0, 0}, {10, height, 10}}, &blocks.transform());
    }
}

void BuildLightAndCamera(engine::World& world) {
    auto& sun = world.Create<engine::Light>("Sun");
    sun.SetType(engine::LightType::Directional);
    sun.SetColor({1, 0.95f, 0.86f, 1});
    sun.SetIntensity(1.1f);
    sun.transform().SetEulerAngles({45, -35, 0});

    auto& camera = world.Create<engine::Camera>("Main Camera");
    camera.gameObject().SetTag(std::string(engine::Camera::kMainCameraTag));
    camera.SetFieldOfView(40);
    camera.SetFarClipPlane(400);
    camera.transform().SetPosition({-1.8f, 2.6f, -10.5f});
    camera.transform().LookAt(Vector3(3.2f, 1.0f, 1.0f));
}

}  // namespace

void BuildMenuBackdrop(engine::World& world) {
    BuildLightAndCamera(world);
    BuildStreet(world);
    BuildPoliceCar(world);
}

}  // namespace content::menu
