/*
 * Builds one enemy car for a level, complete but dormant: a route, a wreck to replace it, the car
 * with its driver, health and effects, and a marker at the starting place. The order matters,
 * because the car's setup stores pointers to the route and the wreck, and the marker stores one to
 * the finished car. The car, the wreck and the marker are all left switched off. The caller
 * receives the marker, which leads to the car, which in turn leads to its wreck.
 */
#include "content/gameplay/DamageEnemyCar.h"

#include <cmath>

#include "content/gameplay/DamageEffects.h"
#include "content/gameplay/DamageEnemyMarker.h"
#include "content/gameplay/DamageEnemyView.h"
#include "content/garage/Solids.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/DamagManager.h"
#include "game/gameplay/ObjectiveTrigger.h"
#include "platform/navigation/MapMarker.h"
#include "platform/traffic/CivilianCarModel.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointContainer.h"
#include "platform/vehicle/WheelCollider.h"

namespace content::gameplay {
namespace {

using engine::Vector3;

// Seen on the intact car alone, as the wreck is built with its own burnt colour.
constexpr engine::Color kGetawayPaint{0.55f, 0.05f, 0.07f, 1};
constexpr engine::Color kEnemyMarker{0.95f, 0.15f, 0.1f, 1};
constexpr float kBarWidth = 2.6f;
constexpr float kBarHeight = 0.34f;
constexpr float kBarAbove = 0.45f;  // metres over the roof
// Used when the level supplies no usable route.
constexpr float kCircleRadius = 35;
constexpr int kCirclePoints = 8;
constexpr float kCruiseSpeed = 55;  // km/h: catchable, but not a sitting duck

// Returns the given route unchanged if it has at least two points, otherwise a circle that begins
// at the start. The circle's centre lies 35 along +z from the start, whatever the start's yaw, and
// its height is constant. Point 0 is the start itself, point 2 is offset by (35, 0, 35) and point
// 4, the far side, by (0, 0, 70).
std::vector<Vector3> RouteFrom(const levels::Pose& start, const std::vector<Vector3>& route) {
    if (route.size() >= 2) return route;
    std::vector<Vector3> circle;
    for (int i = 0; i < kCirclePoints; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kCirclePoints;
        circle.push_back(start.position + Vector3{std::sin(a) * kCircleRadius, 0, (std::cos(a) - 1) * -kCircleRadius});
    }
    // The start is not repeated at the end: the last of the eight points lies an eighth of a turn
    // short of it.
    return circle;
}

// The bar over the roof: a frame (the health bar's parent object, hidden
// when the car is destroyed) with a dark back, and the bar's coloured fill in
// front of it.
void BuildHealthBar(engine::World& world, engine::Transform& hud, DamagManager& health, DamageEnemyView& view) {
    auto box = engine::shapes::Box();
    engine::GameObject& frame = world.CreateGameObject("HealthBarFrame", &hud);
    // The back is 0.12 wider and 0.1 taller than the fill, which leaves a dark border of 0.06 at
    // the sides and 0.05 above and below.
    garage::Solid(world, "Back", box, garage::Paint("Health bar back", {0.05f, 0.05f, 0.06f, 1}),
                  {{0, 0, 0}, {}, {kBarWidth + 0.12f, kBarHeight + 0.1f, 0.04f}}, &frame.transform());
    engine::GameObject& bar = world.CreateGameObject("HealthBar", &frame.transform());
    auto* image = bar.AddComponent<engine::Image>();
    auto paint = garage::Paint("Health bar fill", {0.2f, 0.9f, 0.25f, 1}, true);
    // Moved towards -z so the two boxes never share a face: the back reaches to -0.02 and the fill
    // begins at -0.025. Equal depths would make them flicker.
    engine::GameObject& fill = garage::Solid(world, "Fill", box, paint,
                                             {{0, 0, -0.04f}, {}, {kBarWidth, kBarHeight, 0.03f}}, &bar.transform());
    // Health and view get the same image, so both work on one bar. The view also gets the solid
    // fill, its paint and its full width.
    health.healthBar = image;
    view.healthBar = image;
    view.fill = &fill.transform();
    view.fillPaint = paint;
    view.width = kBarWidth;
}

}  // namespace

// `start` and `route` are in world coordinates, while `parent` merely owns the objects. `name`
// goes to the marker as it stands, and the others add Route, Wreck or Car to it.
engine::GameObject& BuildEnemyCar(engine::World& world, engine::Transform& parent, const std::string& name,
                                  const levels::Pose& start, const std::vector<Vector3>& route,
                                  const EnemyCarOptions& options) {
    const traffic::CivilianLook look{traffic::CivilianStyle::Saloon, kGetawayPaint};
    const vehicle::CarDesign design = traffic::CivilianCarDesign(look.style);

    auto* path = world.CreateGameObject(name + "Route", &parent).AddComponent<vehicle::WaypointContainer>();
    path->points = RouteFrom(start, route);
    // A sibling of the car rather than its child, so hiding the car does not hide the wreck too.
    engine::GameObject& wreck = BuildExplodedWreck(world, parent, name + "Wreck", look);

    const engine::Quaternion heading = engine::math::Euler(Vector3{0, start.yaw, 0});
    auto built = vehicle::BuildCar(
        world, name + "Car", start.position + Vector3{0, 0.3f, 0}, heading, design, [&](vehicle::BuiltCar& car) {
            car.root->SetTag("AiCar");
            // Switched off before the driver, health and effects are added, so none of them starts
            // before its fields are set.
            car.root->SetActive(false);
            // Passing true keeps the world pose the car was just built with, even if `parent` is
            // moved or turned.
            car.root->transform().SetParent(&parent, true);
            traffic::BuildCivilianCarBody(world, look, car.chassis->transform());
            for (vehicle::WheelCollider* wheel : car.wheels) {
                // Scales the friction the wheel already has: a grip of 1 leaves it alone, 0.5
                // halves it.
                wheel->friction *= options.grip;
                // The wheel model hangs on the collider's first child, which must therefore exist
                // by now.
                traffic::BuildCivilianCarWheel(world, design, *wheel->transform().GetChild(0));
            }
            car.controller->engineRunning = true;
            car.controller->externalController = true;  // never the player's keys, even with its driver off
            car.controller->useNOS = false;
            // The car's own limit stays well above the driver's cruising speed of 55.
            car.controller->maxSpeed = 120;
            auto* driver = car.root->AddComponent<vehicle::AiCarController>();
            driver->waypointsContainer = path;
            driver->maximumSpeed = kCruiseSpeed;
            auto* mapMarker = car.root->AddComponent<navigation::MapMarker>();
            mapMarker->kind = navigation::MarkerKind::Target;
            mapMarker->color = kEnemyMarker;

            // Heights are measured from the car's root: a bottom at 0.3 and a body 1.1 tall put
            // the roof at 1.4 and the bar at 1.85.
            const float roof = design.bodyBottom + design.bodySize.y;
            // Counted forward from the middle, so 0.35 of a 4.4 long body is 1.54, short of the
            // nose at 2.2.
            const float bonnet = design.bodySize.z * 0.35f;
            engine::GameObject& hud = world.CreateGameObject("EnemyHud", &car.root->transform());
            hud.transform().SetLocalPosition({0, roof + kBarAbove, 0});
            auto* view = car.root->AddComponent<DamageEnemyView>();
            view->board = &hud.transform();
            // Both effects come back hidden, and the view holds the pointers needed to show them.
            view->smoke = &BuildDamageSmoke(world, car.root->transform(), {0, roof - 0.1f, bonnet}, false);
            view->fire = &BuildDamageFire(world, car.root->transform(), {0, roof - 0.2f, bonnet});

            auto* health = car.root->AddComponent<DamagManager>();
            health->TotalHp = options.totalHp;
            health->hud = &hud;
            // Points at the wreck already waiting in the scene, so its body and emitters need not
            // be built at the moment of the explosion.
            health->InstialteCar = &wreck;
            BuildHealthBar(world, hud.transform(), *health, *view);
        });

    engine::GameObject& marker = world.CreateGameObject(name, &parent);
    marker.transform().SetPosition(start.position);
    // Hidden before its components are added, for the same reason as the car.
    marker.SetActive(false);
    marker.AddComponent<DamageEnemyMarker>()->car = built.root;
    auto* objective = marker.AddComponent<ObjectiveTrigger>();
    objective->objectiveText = options.text;
    objective->objectiveLine = options.objectiveLine;
    return marker;
}

}  // namespace content::gameplay
