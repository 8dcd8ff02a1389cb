/*
 * Builds the stage in one pass: platform and lamps, then one model per catalogue entry on the same
 * spot, then the cameras, and hands back pointers to the main objects. The stage hangs under one
 * root except the orbit camera, which is a root of its own. A car's index in the catalogue is also
 * its index in the returned list and its player number. The main camera is posed before its home
 * is made, because the home copies that pose.
 */
#include "content/garage/Showroom.h"

#include <string>

#include "content/garage/PoliceCarModels.h"
#include "content/garage/Solids.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshShapes.h"
#include "game/cameras/CameraRotate.h"
#include "game/cameras/CameraRotation_KT.h"

namespace content::garage {
namespace {

using engine::Vector3;

// The cars face the camera's left, so the menu's buttons on the right leave
// them clear; the camera keeps the pose the street view was composed for.
constexpr float kCarYaw = 205;
// Aiming at x 3.2 while the cars stand at x 0 puts them left of the picture's centre.
const Vector3 kCameraPosition{-1.8f, 2.6f, -10.5f};
const Vector3 kCameraLooksAt{3.2f, 1.0f, 1.0f};
constexpr float kTurntableRadius = 3.4f;

void BuildTurntable(engine::World& world, engine::Transform& root) {
    auto disc = engine::shapes::Cylinder(1, 1, 48);
    const float d = 2 * kTurntableRadius;
    // Centred at 0.04 and 0.08 high, the platform spans 0 to 0.08, where the cars stand. The rim
    // is in the platform's scaled units: 0.9 of 0.08 is 0.072 high, centred at 0.04 - 0.008 =
    // 0.032, so its top at 0.068 stays under the platform's.
    engine::GameObject& table = Solid(world, "Turntable", disc, Paint("Turntable", {0.42f, 0.44f, 0.50f, 1}),
                                      {{0, 0.04f, 0}, {0, 0, 0}, {d, 0.08f, d}}, &root);
    // A glowing edge just wider than the platform, so it reads against the road.
    Solid(world, "Rim", disc, Paint("Turntable rim", {0.22f, 0.45f, 1.0f, 1}, true),
          {{0, -0.1f, 0}, {0, 0, 0}, {1.02f, 0.9f, 1.02f}}, &table.transform());
}

void BuildShowLights(engine::World& world, engine::Transform& root) {
    struct Lamp {
        const char* name;
        Vector3 position;
        engine::Color color;
        float intensity;
    };
    const Lamp lamps[] = {
        {"KeyLight", {-4, 4.5f, -5}, {1, 0.96f, 0.9f, 1}, 1.6f},
        {"RedFill", {4.5f, 2.5f, 1}, {1, 0.3f, 0.3f, 1}, 0.9f},
        {"BlueFill", {-4.5f, 2.5f, 3}, {0.35f, 0.5f, 1, 1}, 0.9f},
    };
    for (const Lamp& lamp : lamps) {
        engine::GameObject& go = world.CreateGameObject(lamp.name, &root);
        // Local positions keep the lamps with the root if the stage is moved.
        go.transform().SetLocalPosition(lamp.position);
        auto& light = *go.AddComponent<engine::Light>();
        light.SetType(engine::LightType::Point);
        light.SetColor(lamp.color);
        light.SetIntensity(lamp.intensity);
        light.SetRange(12);
    }
}

// Makes a camera with the shared lens settings and leaves tag and pose to the caller; a null
// parent makes it a root.
engine::GameObject& BuildCamera(engine::World& world, std::string name, engine::Transform* parent) {
    engine::GameObject& go = world.CreateGameObject(std::move(name), parent);
    auto& camera = *go.AddComponent<engine::Camera>();
    camera.SetFieldOfView(40);
    camera.SetFarClipPlane(400);
    return go;
}

}  // namespace

Showroom BuildShowroom(engine::World& world, const PoliceCarCatalogue& catalogue, int shownCar) {
    Showroom room;
    room.root = &world.CreateGameObject("Showroom");
    engine::Transform& root = room.root->transform();
    BuildTurntable(world, root);
    BuildShowLights(world, root);

    // The model origins stand on the platform's top.
    engine::GameObject& cars = world.CreateGameObject("Cars", &root);
    cars.transform().SetLocalPosition({0, 0.08f, 0});
    cars.transform().SetLocalEulerAngles({0, kCarYaw, 0});
    // An empty catalogue also lands on 0, but the loop then builds nothing and room.cars stays
    // empty.
    if (shownCar < 0 || shownCar >= static_cast<int>(catalogue.cars.size())) shownCar = 0;
    for (size_t i = 0; i < catalogue.cars.size(); ++i) {
        engine::GameObject& car = world.CreateGameObject(catalogue.cars[i].key, &cars.transform());
        car.SetTag("PoliceCar");
        BuildPoliceCarModel(world, catalogue.cars[i], car.transform(), static_cast<int>(i));
        // Hidden cars are fully built too, so switching cars needs only a change of active object.
        car.SetActive(static_cast<int>(i) == shownCar);
        room.cars.push_back(&car);
    }

    // The rig turns about the car with the pivot, carrying the camera and its home.
    engine::GameObject& pivot = world.CreateGameObject("Pivot", &root);
    engine::GameObject& rig = world.CreateGameObject("CameraRig", &root);
    engine::GameObject& camera = BuildCamera(world, "Main Camera", &rig.transform());
    camera.SetTag(std::string(engine::Camera::kMainCameraTag));
    camera.transform().SetPosition(kCameraPosition);
    // The turn depends on where the camera is, so the position has to be set first.
    camera.transform().LookAt(kCameraLooksAt);
    engine::GameObject& home = world.CreateGameObject("CameraHome", &rig.transform());
    home.transform().SetPositionAndRotation(camera.transform().position(), camera.transform().rotation());
    room.camera = &camera;
    room.cameraHome = &home.transform();

    room.pivot = pivot.AddComponent<CameraRotation_KT>();
    room.pivot->target = &pivot.transform();
    room.pivot->camObj = &rig.transform();
    room.pivot->isMainMenu = true;

    engine::GameObject& target = world.CreateGameObject("CamTarget", &root);
    target.transform().SetLocalPosition({0, 0.8f, 0});
    room.orbitCamera = &BuildCamera(world, "OrbitCamera", nullptr);
    room.orbitCamera->transform().SetPosition({0, 2, -5});
    room.orbitCamera->transform().LookAt(target.transform());
    room.orbit = room.orbitCamera->AddComponent<CameraRotate>();
    room.orbit->targetObject = &target.transform();
    room.orbitCamera->SetActive(false);
    return room;
}

}  // namespace content::garage
