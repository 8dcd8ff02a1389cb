/*
 * Lays out a small drivable town and wires its players together. Ground, walls, roads, buildings
 * and plaza come first, then two cars and a walker, and last the camera, dashboard, navigation and
 * traffic, which need references to what was made before. Measurements derive from the block size
 * and are given relative to the town's centre. After the build, SandboxDriverSwitch holds the only
 * running logic here: it moves control between car and walker, and points the camera and displays
 * at whichever is active. The returned SandboxCity holds plain pointers to objects that the world
 * owns.
 */
#include "content/sandbox/SandboxCity.h"

#include <array>
#include <string>

#include "content/sandbox/Props.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/character/CharacterBuilder.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/navigation/MapMarker.h"
#include "platform/navigation/Minimap.h"
#include "platform/navigation/NavigationCanvas.h"
#include "platform/navigation/NavigationHud.h"
#include "platform/traffic/RoadNetwork.h"
#include "platform/traffic/TrafficSpawner.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleDashboard.h"
#include "platform/vehicle/VehicleRecovery.h"
#include "platform/vehicle/WaypointContainer.h"

namespace content {
namespace {

using engine::Color;
using engine::Vector3;
using sandbox::MakeProp;
using sandbox::SolidMaterial;

// The city lies south of the sandbox street, clear of its props.
constexpr Vector3 kCentre{0, 0, -220};
// Roads run at -80, 0 and 80 both ways, which makes four blocks centred at 40 to either side.
constexpr float kBlock = 80;  // road centre to road centre
constexpr float kRoadWidth = 12;
// Half of the road is 6 wide, so 3 is the middle of one side. Traffic loops, the ring route and
// the player's start all use it.
constexpr float kLaneOffset = 3;  // lane centre from the road centre

// Turns a place in the town into a world position at ground height. The ground reaches 120 from
// the centre, so its northern edge is at z -100, while the street's ground starts at -70.
Vector3 At(float x, float z) {
    return kCentre + Vector3{x, 0, z};
}

// E hands the controls between the walker and the nearer car within reach.
class SandboxDriverSwitch final : public engine::Behaviour {
    PATROL_OBJECT(SandboxDriverSwitch, engine::Behaviour);

    // Both cars that can be driven. An empty entry is skipped wherever the array is walked.
    engine::Ref<vehicle::VehicleController> cars[2];
    engine::Ref<character::ThirdPersonCharacter> walker;
    engine::Ref<vehicle::VehicleCamera> followCamera;
    engine::Ref<navigation::NavigationHud> hud;
    engine::Ref<navigation::Minimap> minimap;
    engine::Ref<vehicle::VehicleDashboard> dashboard;
    // The car under the player's control; empty means on foot. Update chooses between getting in
    // and out by this alone, and only Drive changes it once the scene is running.
    engine::Ref<vehicle::VehicleController> driving;

    // This has to sit on an object other than the walker's: the walker is inactive during a drive,
    // and the key must still be read then. Without a walker nothing happens, which is why the
    // methods below use it unchecked.
    void Update() override {
        if (!engine::Input::GetKeyDown(engine::KeyCode::E) || !walker) return;
        if (driving)
            GetOut();
        else
            GetIn();
    }
    // The one place where control changes hands. Every car but the given one is marked as
    // externally controlled, so null releases them all. The camera, the HUD and the minimap then
    // get the same transform, that of the car or of the walker, so they cannot disagree about whom
    // to follow.
    void Drive(vehicle::VehicleController* car) {
        for (auto& c : cars)
            if (c) c->externalController = c.get() != car;
        driving = engine::Ref<vehicle::VehicleController>(car);
        if (car) car->engineRunning = true;
        // Set even when driving is empty, so the dashboard does not go on showing the car that was
        // left.
        if (dashboard) dashboard->car = driving;
        engine::Transform& followed = car ? car->transform() : walker->transform();
        if (followCamera) followCamera->SetTarget(&followed);
        if (hud) hud->playerController = engine::Ref<engine::Transform>(&followed);
        if (minimap) minimap->playerTransform = engine::Ref<engine::Transform>(&followed);
    }
    void GetOut() {
        // Taken before Drive(nullptr) clears driving; the reference is to the car itself and stays
        // good.
        vehicle::VehicleController& car = *driving;
        // The car gets new inputs and a stopped engine while it is still known here, so it does
        // not keep the last ones from the drive.
        car.SetInputs(0, 0, 0, 1);
        car.engineRunning = false;
        // The walker is switched on and placed before Drive, which makes the camera follow its
        // transform.
        walker->gameObject().SetActive(true);
        // Out on the kerb side, clear of the traffic passing on the left.
        walker->transform().SetPosition(car.transform().position() + car.transform().right() * 2.5f +
                                        Vector3{0, 0.2f, 0});
        Drive(nullptr);
    }
    void GetIn() {
        vehicle::VehicleController* nearest = nullptr;
        // The reach in world units, narrowed to the closest distance so far. Cars at 6 and 5 leave
        // the second one chosen; a car at exactly 8 is too far, and of two equally near cars the
        // first wins.
        float best = 8;
        for (auto& c : cars)
            if (c)
                if (float d = glm::length(c->transform().position() - walker->transform().position()); d < best)
                    best = d, nearest = c.get();
        // With no car in reach the walker stays active and nothing changes.
        if (!nearest) return;
        walker->gameObject().SetActive(false);
        Drive(nearest);
    }
};
// No fields are registered; AddSandboxCity fills them in code.
PATROL_REFLECT(SandboxDriverSwitch) {}

void BuildGround(engine::World& world) {
    // This mesh is only for show. What the cars stand on is the box made below as its child.
    auto& ground = MakeProp(world, "CityGround", engine::shapes::Plane(kBlock * 3, kBlock * 3, 12),
                            SolidMaterial("CityGrass", {0.30f, 0.42f, 0.26f, 1}), {kCentre});
    auto& floor = world.CreateGameObject("CityFloor", &ground.transform());
    // A box 1 thick, centred half a unit down, has its top exactly at ground height. A thick floor
    // is also harder for a fast body to pass through than a thin one.
    floor.transform().SetPosition(kCentre + Vector3{0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>()->SetSize(Vector3{kBlock * 3, 1, kBlock * 3});
}

// A wall round the city, inside the edge of its floor, so no car drives off it.
void BuildBorder(engine::World& world) {
    // 80 + 6 + 14 = 100 from the centre, which is 20 inside the floor's edge.
    constexpr float kInner = kBlock + kRoadWidth * 0.5f + 14;  // road edge plus a verge
    constexpr float kHeight = 2.5f, kThickness = 1;
    auto concrete = SolidMaterial("CityWall", {0.62f, 0.6f, 0.56f, 1});
    auto box = engine::shapes::Box();
    auto& border = world.CreateGameObject("CityBorder");
    // Two thicknesses longer than the inner square, 202 in all, so that the walls overlap at the
    // corners and leave no gap.
    const float length = 2 * (kInner + kThickness);
    const std::array<Vector3, 4> centres{{At(0, kInner + kThickness / 2), At(0, -kInner - kThickness / 2),
                                          At(kInner + kThickness / 2, 0), At(-kInner - kThickness / 2, 0)}};
    for (size_t i = 0; i < centres.size(); ++i) {
        // The first two centres are the north and south walls, which run along x; the order of the
        // array matters here.
        const bool alongX = i < 2;
        auto& wall = MakeProp(world, "Wall", box, concrete,
                              {centres[i] + Vector3{0, kHeight / 2, 0},
                               {},
                               alongX ? Vector3{length, kHeight, kThickness} : Vector3{kThickness, kHeight, length}},
                              &border.transform());
        wall.AddComponent<engine::BoxCollider>();
    }
}

// Four one-way loops, one just inside each block's edge, run clockwise: on
// every road the two neighbouring loops pass in opposite directions.
traffic::RoadNetwork& BuildRoads(engine::World& world) {
    auto asphalt = SolidMaterial("CityAsphalt", {0.2f, 0.2f, 0.22f, 1});
    auto box = engine::shapes::Box();
    for (float offset : {-kBlock, 0.0f, kBlock}) {
        // Each strip is 172 long, from -86 to 86, so it reaches the outer edge of the roads it
        // crosses at the ends.
        MakeProp(world, "RoadEW", box, asphalt,
                 {At(0, offset) + Vector3{0, 0.01f, 0}, {}, {kBlock * 2 + kRoadWidth, 0.02f, kRoadWidth}});
        // Raised by 0.005 more than the east-west strips, so that the two surfaces do not flicker
        // where they cross.
        MakeProp(world, "RoadNS", box, asphalt,
                 {At(offset, 0) + Vector3{0, 0.015f, 0}, {}, {kRoadWidth, 0.02f, kBlock * 2 + kRoadWidth}});
    }
    auto& roads = world.Create<traffic::RoadNetwork>("CityRoads");
    for (float bx : {-kBlock * 0.5f, kBlock * 0.5f})
        for (float bz : {-kBlock * 0.5f, kBlock * 0.5f}) {
            // 40 - 3 = 37, half the side of a loop. The loop centred at x 40 runs from 3 to 77 and
            // its neighbour from -77 to -3, so they pass the middle road on either side of its
            // centre line.
            const float h = kBlock * 0.5f - kLaneOffset;
            // Clockwise seen from above (+Y): north-west, north-east, south-east, south-west.
            const std::array<Vector3, 4> corners{At(bx - h, bz + h), At(bx + h, bz + h), At(bx + h, bz - h),
                                                 At(bx - h, bz - h)};
            // kNone means that no straight has been laid yet. first keeps the start of the loop
            // until it can be closed.
            uint32_t first = traffic::RoadNetwork::kNone, previous = traffic::RoadNetwork::kNone;
            for (size_t i = 0; i < 4; ++i) {
                // The remainder makes the fourth straight run back to corner 0. a and b are its
                // two ends, and each new a is joined to the b before it.
                auto [a, b] = roads.AddStraight(corners[i], corners[(i + 1) % 4], 10);
                if (previous != traffic::RoadNetwork::kNone)
                    roads.AddLane(previous, a);
                else
                    first = a;
                previous = b;
            }
            // Closes the loop by joining the end of the fourth straight to the start of the first.
            // Without it the lanes would stop at the north-west corner.
            roads.AddLane(previous, first);
        }
    // Where two loops turn side by side, they take turns.
    for (float x : {-kBlock, 0.0f, kBlock})
        for (float z : {-kBlock, 0.0f, kBlock}) roads.AddJunction(At(x, z), kRoadWidth * 0.75f);
    return roads;
}

void BuildBuildings(engine::World& world) {
    auto box = engine::shapes::Box();
    const std::array<Color, 4> colours{
        {{0.75f, 0.32f, 0.28f, 1}, {0.86f, 0.78f, 0.56f, 1}, {0.36f, 0.5f, 0.74f, 1}, {0.66f, 0.66f, 0.7f, 1}}};
    // Counts on across the blocks, so the twelve buildings get different names, 0 to 11, and each
    // block gets the same run of four heights and colours.
    int n = 0;
    for (float bx : {-kBlock * 0.5f, kBlock * 0.5f})
        for (float bz : {-kBlock * 0.5f, kBlock * 0.5f}) {
            // Only the north-east block has both centres positive; BuildPlaza fills it.
            if (bx > 0 && bz > 0) continue;  // the plaza
            for (float dx : {-14.0f, 14.0f})
                for (float dz : {-14.0f, 14.0f}) {
                    // 5 * n leaves the same remainder by 4 as n, so heights go 8, 14, 20, 26 and
                    // start again.
                    const float height = 8 + static_cast<float>((n * 5) % 4) * 6;
                    // At 14 from the block's centre and 18 wide, a building covers 5 to 23. That
                    // leaves alleys of 10 inside the block and 11 to the road, whose edge is at
                    // 34.
                    auto& building =
                        MakeProp(world, "Building" + std::to_string(n), box,
                                 SolidMaterial("Facade" + std::to_string(n), colours[n % 4]),
                                 {At(bx + dx, bz + dz) + Vector3{0, height * 0.5f, 0}, {}, {18, height, 18}});
                    building.AddComponent<engine::BoxCollider>();
                    ++n;
                }
        }
}

// Puts the ramp to the west and the water to the east of the block's middle, 12 apart at the
// nearest. The water is returned so that the caller can keep it in the SandboxCity.
engine::GameObject& BuildPlaza(engine::World& world) {
    auto box = engine::shapes::Box();
    // At 14 degrees, half the length of 12 drops by about 1.45, more than the centre's height of
    // 1.2. The low end is therefore sunk into the ground and a car meets no step there.
    auto& ramp = MakeProp(world, "CityRamp", box, SolidMaterial("CityRamp", {0.95f, 0.55f, 0.1f, 1}),
                          {At(kBlock * 0.5f - 12, kBlock * 0.5f) + Vector3{0, 1.2f, 0}, {-14, 90, 0}, {7, 0.4f, 12}});
    ramp.AddComponent<engine::BoxCollider>();
    auto& water = MakeProp(world, "Water", box, SolidMaterial("Water", {0.15f, 0.4f, 0.8f, 0.7f}),
                           {At(kBlock * 0.5f + 14, kBlock * 0.5f) + Vector3{0, 0.6f, 0}, {}, {16, 1.2f, 24}});
    water.SetLayer(4);
    // As a trigger it reports bodies that enter and does not stop them, so a car can drive in.
    water.AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    return water;
}

// Adds only looks, no colliders, so the way the car drives does not change. Body and cabin hang
// from the chassis and move with it; their positions count from the chassis.
void DressCar(vehicle::BuiltCar& car, const Color& paint) {
    engine::World& world = car.root->transform().world();
    MakeProp(world, "Body", engine::shapes::Box(), SolidMaterial("Paint", paint),
             {{0, 0.9f, 0}, {}, {1.8f, 0.7f, 4.2f}}, &car.chassis->transform());
    MakeProp(world, "Cabin", engine::shapes::Box(), SolidMaterial("Glass", {0.15f, 0.2f, 0.25f, 1}),
             {{0, 1.5f, -0.3f}, {}, {1.6f, 0.55f, 2.0f}}, &car.chassis->transform());
    auto tyre = engine::shapes::Cylinder(0.35f, 0.3f, 16);
    auto rubber = SolidMaterial("Tyre", {0.08f, 0.08f, 0.08f, 1});
    // The tyre goes under the wheel's first child, so each wheel needs one before this runs. The
    // turn of 90 degrees about z lays the upright cylinder on its side, with its axis across the
    // car.
    for (auto* wheel : car.wheels)
        MakeProp(world, "Tyre", tyre, rubber, {{}, {0, 0, 90}, {1, 1, 1}}, wheel->transform().GetChild(0));
}

// The camera is a child of the rig that carries VehicleCamera, so it goes wherever the rig is
// moved.
vehicle::VehicleCamera& BuildSandboxFollowCamera(engine::World& world) {
    auto& rig = world.CreateGameObject("VehicleCamera");
    auto* follow = rig.AddComponent<vehicle::VehicleCamera>();
    auto& lens = world.CreateGameObject("Camera", &rig.transform());
    auto* camera = lens.AddComponent<engine::Camera>();
    camera->SetDepth(10);  // over the sandbox's own camera
    world.CreateGameObject("NitroEffect", &lens.transform());
    return *follow;
}

vehicle::VehicleDashboard& BuildDashboard(engine::World& world) {
    auto& root = engine::CreateUiObject(world, "DashboardCanvas");
    root.gameObject().AddComponent<engine::Canvas>();
    auto& speed = engine::CreateUiObject(world, "Speed", &root.transform());
    // Anchored to the bottom left corner, so the speed keeps its distance from it at every screen
    // size.
    speed.SetAnchors(engine::Vector2{0, 0}, engine::Vector2{0, 0});
    speed.SetAnchoredPosition(engine::Vector2{120, 50});
    speed.SetSizeDelta(engine::Vector2{200, 60});
    auto* text = speed.gameObject().AddComponent<engine::Text>();
    text->SetFontSize(36);
    text->SetColor(Color{1, 1, 1, 1});
    auto* dashboard = root.gameObject().AddComponent<vehicle::VehicleDashboard>();
    dashboard->speedText = engine::Ref<engine::Text>(text);
    return *dashboard;
}

}  // namespace

// Builds in three stages: the fixed town, the cars and the walker, then all that refers to them.
// Moving a line to an earlier stage can leave it with a pointer that is not set yet.
SandboxCity AddSandboxCity(engine::World& world) {
    SandboxCity city;
    world.Construct([&] {
        BuildGround(world);
        BuildBorder(world);
        city.roads = &BuildRoads(world);
        BuildBuildings(world);
        city.water = &BuildPlaza(world);

        city.ringRoute = &world.Create<vehicle::WaypointContainer>("CityRing");
        const float h = kBlock - kLaneOffset;
        // h is 77, the outer lane of the traffic loops. The points go south-west, north-west,
        // north-east, south-east, which is clockwise like the loops, so a car on this route runs
        // with the traffic.
        city.ringRoute->points = {At(-h, -h), At(-h, h), At(h, h), At(h, -h)};

        auto& marker = world.Create<navigation::MapMarker>("CityTarget");
        // The same spot as the middle of the water on the plaza.
        marker.transform().SetPosition(At(kBlock * 0.5f + 14, kBlock * 0.5f));
    });

    // The northbound lane of the middle road, facing along it; the second car
    // is parked at its kerb.
    const float laneX = kLaneOffset;
    // x 3 is the lane that runs north. The quaternion has w first, so it is no rotation at all and
    // the car faces +z. The car starts a little above the ground and settles.
    auto player = vehicle::BuildCar(world, "PlayerCar", At(laneX, -30) + Vector3{0, 0.6f, 0},
                                    engine::Quaternion{1, 0, 0, 0}, {}, [&](vehicle::BuiltCar& car) {
                                        car.root->SetTag("Player");
                                        // The player's car starts running and under control, the
                                        // second one below marked as externally controlled. That
                                        // is the state Drive would leave behind for the first car.
                                        car.controller->engineRunning = true;
                                        DressCar(car, {0.1f, 0.2f, 0.7f, 1});
                                        car.root->AddComponent<vehicle::VehicleRecovery>();
                                    });
    // At x 7.5 with a body 1.8 wide its left side is at 6.6, just outside the road's edge at 6, so
    // passing traffic has room.
    auto second = vehicle::BuildCar(world, "Car", At(laneX + 4.5f, -12) + Vector3{0, 0.6f, 0},
                                    engine::Quaternion{1, 0, 0, 0}, {}, [&](vehicle::BuiltCar& car) {
                                        car.controller->externalController = true;
                                        DressCar(car, {0.9f, 0.9f, 0.92f, 1});
                                        car.root->AddComponent<vehicle::VehicleRecovery>();
                                    });
    city.playerCar = player.controller;
    city.secondCar = second.controller;
    city.walker = &character::BuildCharacter(world, "Walker", At(laneX + 9, -20));
    // The player starts in the car, so the walker waits switched off until GetOut places it.
    city.walker->gameObject().SetActive(false);

    world.Construct([&] {
        city.followCamera = &BuildSandboxFollowCamera(world);
        // The walker and both cars refer to this one camera, so it is made first in this stage.
        city.followCamera->playerCar = engine::Ref<engine::Transform>(&player.root->transform());
        city.walker->cameraTransform = engine::Ref<engine::Transform>(&city.followCamera->transform());
        player.controller->followCamera = engine::Ref<vehicle::VehicleCamera>(city.followCamera);
        second.controller->followCamera = engine::Ref<vehicle::VehicleCamera>(city.followCamera);
        auto& dashboard = BuildDashboard(world);
        dashboard.car = engine::Ref<vehicle::VehicleController>(player.controller);

        auto nav = navigation::BuildNavigationCanvas(world);
        nav.hud->playerController = engine::Ref<engine::Transform>(&player.root->transform());
        nav.hud->playerCamera = engine::Ref<engine::Camera>(city.followCamera->camera());
        nav.minimap->playerTransform = engine::Ref<engine::Transform>(&player.root->transform());
        // The minimap and the traffic below get the same network, so the map shows the roads that
        // the traffic uses.
        nav.minimap->roads = engine::Ref<traffic::RoadNetwork>(city.roads);

        // The spawn centre rides with the camera, as the game's does.
        auto& spawnCentre = world.CreateGameObject("TrafficSpawn", &city.followCamera->transform());
        city.traffic = &world.Create<traffic::TrafficSpawner>("Traffic");
        city.traffic->spawnCenter = engine::Ref<engine::Transform>(&spawnCentre.transform());
        city.traffic->network = engine::Ref<traffic::RoadNetwork>(city.roads);
        city.traffic->carCount = 12;
        city.traffic->spawnMinDistance = 25;
        city.traffic->spawnMaxDistance = 110;

        // Given an object of its own, so that it keeps running while the walker is inactive.
        auto& driverSwitch = world.Create<SandboxDriverSwitch>("DriverSwitch");
        driverSwitch.cars[0] = engine::Ref<vehicle::VehicleController>(player.controller);
        driverSwitch.cars[1] = engine::Ref<vehicle::VehicleController>(second.controller);
        driverSwitch.walker = engine::Ref<character::ThirdPersonCharacter>(city.walker);
        driverSwitch.followCamera = engine::Ref<vehicle::VehicleCamera>(city.followCamera);
        driverSwitch.hud = engine::Ref<navigation::NavigationHud>(nav.hud);
        driverSwitch.minimap = engine::Ref<navigation::Minimap>(nav.minimap);
        driverSwitch.dashboard = engine::Ref<vehicle::VehicleDashboard>(&dashboard);
        // Has to match the state set up above. If it were empty, the first press of E would try to
        // get in instead of out.
        driverSwitch.driving = engine::Ref<vehicle::VehicleController>(player.controller);
    });
    // Comes last because the camera needs its target first; it then starts at the car and not at
    // the place where the rig was created.
    city.followCamera->SnapToTarget();
    return city;
}

}  // namespace content
