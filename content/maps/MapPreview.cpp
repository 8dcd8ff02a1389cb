/*
 * Registers two scenes per map for looking at it without a level: a fixed view from above, and a
 * drivable one with a simple box-shaped car and a following camera. Both first build the map and
 * then use the returned info, the aerial view for framing from the bounds and the drive for tyre
 * grip. Nothing is built at registration; that happens when a scene's callback runs.
 */
#include "content/maps/MapPreview.h"

#include <string>

#include "content/maps/GameMaps.h"
#include "content/maps/MapKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace content::maps {
namespace {

using engine::Vector3;

// Where the preview car starts on each map, on a road facing along it.
struct DriveStart {
    Vector3 position;
    float yaw;
};

// Yaw is in degrees, 0 facing +z and 90 facing +x. In the arena the car starts 0.6 above the
// ground, heading for the cone circle at x -70.
DriveStart StartOf(MapId id) {
    switch (id) {
        case MapId::City:
            return {{-37, 0.6f, -100}, 0};
        case MapId::Snow:
            return {{-150, 0.6f, -202.5f}, 90};
        case MapId::Desert:
            return {{3, 0.6f, -40}, 0};
        case MapId::Stunt:
            return {{-120, 12.6f, -90}, 90};
        case MapId::DriftArena:
            return {{-70, 0.6f, 0}, 0};
    }
    return {{0, 0.6f, 0}, 0};
}

void Aerial(engine::World& world, MapId id) {
    const MapInfo info = BuildMap(world, id);
    const Vector3 size = info.boundsMax - info.boundsMin;
    const Vector3 centre = (info.boundsMin + info.boundsMax) * 0.5f;
    const float reach = std::max(size.x, size.z);
    // From the south, high and steep, so the whole map fits the frame; the
    // fog is pushed back so the far side still shows.
    auto& camera = world.Create<engine::Camera>("AerialCamera");
    camera.gameObject().SetTag(std::string(engine::Camera::kMainCameraTag));
    camera.SetFarClipPlane(reach * 4);
    camera.SetFieldOfView(50);
    // All distances scale with the longer side. The arena's reach is 298 and its centre is at y
    // 20, so the camera sits at about y 205, z -232.
    camera.transform().SetPosition(centre + Vector3{0, reach * 0.62f, -reach * 0.78f});
    camera.transform().LookAt(centre + Vector3{0, 0, -reach * 0.05f});
    // This must follow BuildMap, as it overwrites the fog the map chose: the arena's 200 to 700
    // becomes about 358 to 894.
    if (auto* air = info.root->GetComponent<engine::Atmosphere>()) {
        air->fogStart = reach * 1.2f;
        air->fogEnd = reach * 3;
    }
}

void Drive(engine::World& world, MapId id) {
    const MapInfo info = BuildMap(world, id);
    const DriveStart start = StartOf(id);
    // Declared outside the lambda because the car is filled in by one step and the camera is still
    // needed after Construct returns.
    vehicle::BuiltCar car;
    vehicle::VehicleCamera* follow = nullptr;
    world.Construct([&] {
        car =
            vehicle::BuildCar(world, "PreviewCar", start.position, engine::math::Euler(Vector3{0, start.yaw, 0}), {},
                              [&](vehicle::BuiltCar& c) {
                                  c.root->SetTag("Player");
                                  c.controller->engineRunning = true;
                                  // Multiplies the friction the wheel already has, so a grip of 1
                                  // changes nothing and a lower one makes the car slide sooner.
                                  for (auto* wheel : c.wheels) wheel->friction *= info.grip;
                                  // A second kit rooted at the chassis, so its parts belong to the
                                  // car and not to the map. Visual adds no colliders, so these
                                  // boxes do not affect the car's physics.
                                  MapKit kit(world, *c.chassis);
                                  kit.Visual("Body", kit.box(), kit.Surface("metal", {0.12f, 0.22f, 0.62f, 1}),
                                             {{0, 0.9f, 0}, {}, {1.8f, 0.7f, 4.2f}}, &c.chassis->transform());
                                  kit.Visual("Cabin", kit.box(), kit.Surface("glass", {0.14f, 0.18f, 0.24f, 1}),
                                             {{0, 1.5f, -0.3f}, {}, {1.6f, 0.55f, 2.0f}}, &c.chassis->transform());
                                  // The 90 degree roll lays the upright cylinder along the axle,
                                  // 0.7 across and 0.3 wide. Each tyre hangs on the wheel's first
                                  // child, which must therefore exist.
                                  for (auto* wheel : c.wheels)
                                      kit.Visual("Tyre", kit.cylinder(), kit.Surface("tyre", {0.08f, 0.08f, 0.08f, 1}),
                                                 {{}, {0, 0, 90}, {0.7f, 0.3f, 0.7f}}, wheel->transform().GetChild(0));
                              });
        auto& rig = world.CreateGameObject("VehicleCamera");
        follow = rig.AddComponent<vehicle::VehicleCamera>();
        auto& lens = world.CreateGameObject("Camera", &rig.transform());
        auto* camera = lens.AddComponent<engine::Camera>();
        lens.SetTag(std::string(engine::Camera::kMainCameraTag));
        camera->SetFarClipPlane(900);
        world.CreateGameObject("NitroEffect", &lens.transform());
        follow->playerCar = engine::Ref<engine::Transform>(&car.root->transform());
        car.controller->followCamera = engine::Ref<vehicle::VehicleCamera>(follow);
    });
    // Has to come after playerCar is assigned, since that is the target to snap to.
    follow->SnapToTarget();
}

}  // namespace

void RegisterMapPreviews(engine::World& world) {
    for (MapId id : kAllMaps) {
        const std::string name(MapName(id));
        // The id is captured by value because the callback can run after this loop has ended.
        world.RegisterScene("MapPreview_" + name, [id](engine::World& w) { Aerial(w, id); });
        world.RegisterScene("MapDrive_" + name, [id](engine::World& w) { Drive(w, id); });
    }
}

}  // namespace content::maps
