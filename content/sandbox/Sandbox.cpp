/*
 * Sets up the street scene and joins it to the drivable city. The street is scenery without
 * colliders, seen by a fixed main camera under a title and one button. The city brings a second
 * camera, which is kept off until the button swaps the two and hides the overlay. BuildSandbox
 * fixes the order: the overlay needs both cameras, so it comes last.
 */
#include "content/sandbox/Sandbox.h"

#include <array>
#include <string>

#include "content/sandbox/Props.h"
#include "content/sandbox/SandboxCity.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/vehicle/VehicleCamera.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using sandbox::MakeProp;
using sandbox::SolidMaterial;

constexpr int kBlocksPerSide = 10;
// From the middle of one block to the next. Blocks are 9 deep, which leaves gaps of 3.
constexpr float kBlockSpacing = 12;
constexpr int kPostsPerSide = 8;

// Places everything from fixed numbers along the z axis. The box and cylinder meshes are made once
// and reused with different scales.
void BuildStreet(engine::World& world) {
    auto box = engine::shapes::Box();
    auto post = engine::shapes::Cylinder(0.5f, 2, 16);
    MakeProp(world, "Ground", engine::shapes::Plane(240, 240, 24), SolidMaterial("Grass", {0.32f, 0.45f, 0.28f, 1}),
             {{0, 0, 50}});
    // A slab 0.02 thick centred at 0.01, so its top lies just above the ground; at the same height
    // the two surfaces would flicker.
    MakeProp(world, "Road", box, SolidMaterial("Asphalt", {0.22f, 0.22f, 0.24f, 1}),
             {{0, 0.01f, 50}, {0, 0, 0}, {9, 0.02f, 180}});
    // Tilted by 15 degrees, half of its length of 10 drops by 5 * sin 15, about 1.3. That equals
    // the height of its centre, so the lower end meets the ground.
    MakeProp(world, "Ramp", box, SolidMaterial("Ramp", {0.95f, 0.55f, 0.10f, 1}),
             {{0, 1.3f, 34}, {-15, 0, 0}, {6, 0.4f, 10}});

    const std::array<Color, 6> facades = {{{0.80f, 0.30f, 0.25f, 1},
                                           {0.90f, 0.80f, 0.55f, 1},
                                           {0.35f, 0.50f, 0.75f, 1},
                                           {0.70f, 0.70f, 0.72f, 1},
                                           {0.45f, 0.65f, 0.50f, 1},
                                           {0.60f, 0.40f, 0.65f, 1}}};
    std::array<std::shared_ptr<engine::Material>, facades.size()> facadeMaterials;
    for (size_t i = 0; i < facades.size(); ++i)
        facadeMaterials[i] = SolidMaterial("Facade " + std::to_string(i), facades[i]);
    auto& buildings = world.CreateGameObject("Buildings");
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < kBlocksPerSide; ++i) {
            // A fixed rhythm of heights and widths, so every run looks the same.
            const float height = 6 + static_cast<float>((i * 7 + (side + 1) * 3) % 5) * 4;
            // Widths are 7, 9 or 11. The + 2 keeps the left-hand side of the remainder from going
            // negative: side -1 with i 0 gives 1, so 9.
            const float width = 7 + static_cast<float>((i + side + 2) % 3) * 2;
            // Runs from 0 on the left and from 2 on the right, so it is never negative before the
            // cast and facing blocks get different colours.
            const auto n = static_cast<size_t>(i + side + 1);
            // The name carries the side as its sign, -1 to -10 and 1 to 10; counting from 1 keeps
            // the two first blocks apart. In x, half the width is added to 10, so the wall facing
            // the street stands at 10 however wide the block is.
            MakeProp(world, "Block " + std::to_string(side * (i + 1)), box, facadeMaterials[n % facades.size()],
                     {{static_cast<float>(side) * (10 + width / 2), height / 2, static_cast<float>(i) * kBlockSpacing},
                      {0, 0, 0},
                      {width, height, 9}},
                     &buildings.transform());
        }

    auto lampMaterial = SolidMaterial("Lamp post", {0.15f, 0.15f, 0.18f, 1});
    auto tankMaterial = SolidMaterial("Water tank", {0.25f, 0.70f, 0.80f, 1});
    auto& posts = world.CreateGameObject("Posts");
    // Posts stand at 5.5, between the road's edge at 4.5 and the house fronts at 10. The cylinder
    // is 2 tall before scaling, so a y scale of 2 makes it 4 tall and a centre at 2 puts its foot
    // on the ground.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < kPostsPerSide; ++i)
            MakeProp(world, "Post", post, lampMaterial,
                     {{static_cast<float>(side) * 5.5f, 2, 6 + static_cast<float>(i) * 16}, {0, 0, 0}, {0.3f, 2, 0.3f}},
                     &posts.transform());
    // Three tanks side by side at z 130, beyond the last post at 118, close off the view. They use
    // the post mesh, scaled to 4 across and 5 tall.
    for (int i = 0; i < 3; ++i)
        MakeProp(world, "Tank " + std::to_string(i), post, tankMaterial,
                 {{-7 + static_cast<float>(i) * 7, 2.5f, 130}, {0, 0, 0}, {4, 2.5f, 4}}, &posts.transform());
}

// The camera gets the main camera tag and starts enabled. It is returned because the overlay has
// to switch it off later.
engine::Camera& BuildLightAndCamera(engine::World& world) {
    auto& sun = world.Create<engine::Light>("Sun");
    sun.SetType(engine::LightType::Directional);
    sun.SetColor({1, 0.96f, 0.88f, 1});
    sun.SetIntensity(1.1f);
    sun.transform().SetEulerAngles({50, -30, 0});

    auto& camera = world.Create<engine::Camera>("Main Camera");
    camera.gameObject().SetTag(std::string(engine::Camera::kMainCameraTag));
    camera.SetFarClipPlane(500);
    camera.transform().SetPosition({0, 12, -22});
    camera.transform().LookAt(Vector3(0, 0, 36));
    return camera;
}

// Both anchors are the same point, so the rect does not stretch with its parent and the size delta
// is simply its size. The position counts from that anchor: the title uses the top edge and the
// button the bottom edge.
engine::RectTransform& UiRect(engine::World& world, std::string name, engine::Transform& parent, Vector2 anchor,
                              Vector2 position, Vector2 size) {
    engine::RectTransform& rect = engine::CreateUiObject(world, std::move(name), &parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// The street view shows first; DRIVE hands over to the city's follow camera.
void BuildOverlay(engine::World& world, engine::Camera& streetCamera, const SandboxCity& city) {
    engine::RectTransform& root = engine::CreateUiObject(world, "Canvas");
    root.gameObject().AddComponent<engine::Canvas>();

    auto& title = *UiRect(world, "Title", root.transform(), {0.5f, 1}, {0, -90}, {800, 130})
                       .gameObject()
                       .AddComponent<engine::Text>();
    title.SetText("PATROL");
    title.SetFontSize(96);
    title.SetAlignment(engine::TextAlignment::MiddleCenter);
    title.SetColor({1, 0.97f, 0.90f, 1});
    // Text that takes no pointer hits cannot catch a press meant for something else.
    title.SetRaycastTarget(false);

    engine::RectTransform& buttonRect = UiRect(world, "Drive", root.transform(), {0.5f, 0}, {0, 90}, {280, 76});
    buttonRect.gameObject().AddComponent<engine::Image>()->SetColor({0.10f, 0.32f, 0.75f, 1});
    // The button's listener runs long after this function has returned, so it copies these Refs
    // instead of capturing the parameters, and tests each one before use.
    engine::Ref<engine::Camera> street(&streetCamera);
    // A city without a follow camera leaves this empty; the button then only logs.
    engine::Ref<engine::Camera> follow(city.followCamera ? city.followCamera->camera() : nullptr);
    engine::Ref<engine::GameObject> overlay(&root.gameObject());
    // The follow camera has the higher depth and would draw over the street view if it were left
    // on.
    if (follow) follow->SetEnabled(false);
    buttonRect.gameObject().AddComponent<engine::Button>()->onClick.AddListener([street, follow, overlay] {
        engine::Debug::Log("Sandbox: Drive pressed");
        // Leaves before anything is switched, so the street camera is not turned off with nothing
        // to replace it.
        if (!follow) return;
        follow->SetEnabled(true);
        if (street) street->SetEnabled(false);
        // The button is part of the overlay, so it disappears with it and the change happens once.
        if (overlay) overlay->SetActive(false);
    });
    // Anchored to opposite corners with no extra size, the label fills the button and follows it
    // when it is resized.
    engine::RectTransform& labelRect = engine::CreateUiObject(world, "Label", &buttonRect.transform());
    labelRect.SetAnchors({0, 0}, {1, 1});
    labelRect.SetSizeDelta({0, 0});
    auto& label = *labelRect.gameObject().AddComponent<engine::Text>();
    label.SetText("DRIVE");
    label.SetFontSize(36);
    label.SetAlignment(engine::TextAlignment::MiddleCenter);
    label.SetColor(Color::White());
    // The label covers the whole button; if it took pointer hits it could keep them from the
    // button.
    label.SetRaycastTarget(false);
}

}  // namespace

void BuildSandbox(engine::World& world) {
    BuildStreet(world);
    engine::Camera& streetCamera = BuildLightAndCamera(world);
    // Built before the overlay, which reads followCamera from the result.
    const SandboxCity city = AddSandboxCity(world);
    BuildOverlay(world, streetCamera, city);
}

}  // namespace content
