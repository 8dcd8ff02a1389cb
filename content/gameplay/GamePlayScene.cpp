/*
 * Builds the gameplay scene in one pass from the choices the menu stored. The choice is read first
 * because it names the map, and the map comes before the cars because they take its grip. Inside
 * the construction scope the cameras, level manager, HUD, level configuration, navigation, traffic
 * and incidents are then built and wired to one another by pointer. A local Built record carries
 * results from step to step, so a step relies on earlier ones having filled their fields. The
 * follow camera snaps to its target only after the scope has closed.
 */
#include "content/gameplay/GamePlayScene.h"

#include <string>

#include "content/gameplay/DamagePlayerCars.h"
#include "content/gameplay/DriftHud.h"
#include "content/gameplay/EffectsBuild.h"
#include "content/gameplay/GameplayHud.h"
#include "content/gameplay/IncidentBuilder.h"
#include "content/gameplay/LevelMarkers.h"
#include "content/gameplay/OnFootBuild.h"
#include "content/gameplay/PlayerCars.h"
#include "content/gameplay/PoliceChase.h"
#include "content/gameplay/RateUsHud.h"
#include "content/garage/PoliceCarData.h"
#include "content/levels/LevelCatalogue.h"
#include "content/maps/GameMaps.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/cameras/CV_PlayerCamera.h"
#include "game/frontend/SoundManagerBuilder.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/LevelProperties_KT.h"
#include "game/gameplay/ModeLevelUnlock.h"
#include "game/gameplay/TimeController.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/damgePart.h"
#include "platform/character/CharacterBuilder.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/navigation/Minimap.h"
#include "platform/navigation/NavigationCanvas.h"
#include "platform/navigation/NavigationHud.h"
#include "platform/traffic/TrafficSpawner.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleDashboard.h"
#include "platform/vehicle/WaypointContainer.h"
#include "platform/vehicle/WheelCollider.h"

namespace content {
namespace {

using engine::Vector3;
namespace levels = content::levels;
namespace maps = content::maps;

// Compared exactly with the stored game mode; any other text is played as a challenge level.
constexpr const char* kFree = "Free";
constexpr int kTrafficCars = 10;

// What the menu chose, resolved against the level catalogue.
struct SceneChoice {
    bool freeMode = false;
    int levelMode = 0;
    int level = 1;
    int vehicle = 0;
    // ReadChoice fills either plan or freePlan, never both, so test freeMode before following one
    // of them.
    const levels::LevelPlan* plan = nullptr;         // challenge levels
    const levels::FreeRoamPlan* freePlan = nullptr;  // free roam
    maps::MapId map = maps::MapId::City;
    levels::Pose vehicleStart, characterStart;
};

// Replaces stored values that the garage or the catalogue cannot satisfy. A corrected car or
// challenge level is written back to the preferences, so later readers agree with the scene; a
// replaced free-roam variant is not. Free roam returns early, which leaves level and levelMode as
// stored, without a check against the catalogue.
SceneChoice ReadChoice(int carCount) {
    const levels::LevelCatalogue& catalogue = levels::GameLevels();
    SceneChoice choice;
    choice.freeMode = PrefsManager::GetGameMode() == kFree;
    choice.levelMode = PrefsManager::GetLevelMode();
    choice.level = PrefsManager::GetCurrentLevel();
    choice.vehicle = PrefsManager::GetSelectedPlayerValue();
    // The index later subscripts the built cars without another check, so it is forced into range
    // here. With 5 cars, a stored 7 or -1 becomes 0.
    if (choice.vehicle < 0 || choice.vehicle >= carCount) {
        engine::Debug::LogError("GamePlay_KT: vehicle " + std::to_string(choice.vehicle) + " is not one of the " +
                                std::to_string(carCount) + " cars; driving vehicle 0");
        choice.vehicle = 0;
        PrefsManager::SetSelectedPlayerValue(0);
    }
    if (choice.freeMode) {
        const std::string variant = PrefsManager::GetFreeRoamVariant();
        choice.freePlan = catalogue.FindFreeRoam(variant);
        if (!choice.freePlan) {
            engine::Debug::LogError("GamePlay_KT: no free-roam variant \"" + variant + "\"; roaming the city");
            // The catalogue must hold a "city" variant, since the result is dereferenced straight
            // afterwards.
            choice.freePlan = catalogue.FindFreeRoam("city");
        }
        choice.map = choice.freePlan->map;
        choice.vehicleStart = choice.freePlan->vehicleStart;
        choice.characterStart = choice.freePlan->characterStart;
        return choice;
    }
    choice.plan = catalogue.Find(choice.levelMode, choice.level);
    if (!choice.plan) {
        engine::Debug::LogError("GamePlay_KT: level mode " + std::to_string(choice.levelMode) + " has no level " +
                                std::to_string(choice.level) + "; playing its first level");
        // The fallback tries level 1 of the same mode, then level 1 of mode 0. A missing level 99
        // of mode 2 gives mode 2, level 1; a mode the catalogue lacks ends at mode 0, level 1,
        // which therefore has to exist.
        choice.plan = catalogue.Find(choice.levelMode, 1);
        if (!choice.plan) choice.plan = catalogue.Find(0, 1);
        // Mode and level are copied from the plan that was found, not from the request, so the
        // stored pair matches whichever fallback succeeded.
        choice.levelMode = choice.plan->levelMode;
        choice.level = choice.plan->level;
        PrefsManager::SetLevelMode(choice.levelMode);
        PrefsManager::SetCurrentLevel(choice.level);
    }
    choice.map = choice.plan->map;
    choice.vehicleStart = choice.plan->vehicleStart;
    choice.characterStart = choice.plan->characterStart;
    return choice;
}

engine::Quaternion Yaw(float degrees) {
    return engine::math::Euler(Vector3{0, degrees, 0});
}

// Turns a catalogue pose into a named, empty child object, because the level configuration holds
// its start positions as transforms. The pose's yaw is in degrees about the y axis.
engine::Transform& PoseObject(engine::World& world, const char* name, engine::Transform& parent,
                              const levels::Pose& pose) {
    engine::GameObject& object = world.CreateGameObject(name, &parent);
    object.transform().SetPositionAndRotation(pose.position, Yaw(pose.yaw));
    return object.transform();
}

// Per level of the mode, level 1 first.
template <class Field>
std::vector<int> PerLevel(int levelMode, Field field) {
    const levels::LevelCatalogue& catalogue = levels::GameLevels();
    std::vector<int> values;
    // Levels count from 1 and the vector from 0, so level 3's value lands at index 2. Find is
    // dereferenced unchecked, which requires the mode's levels to run from 1 to LevelCount without
    // gaps.
    for (int level = 1; level <= catalogue.LevelCount(levelMode); ++level)
        values.push_back(field(*catalogue.Find(levelMode, level)));
    return values;
}

std::string LevelLabel(const SceneChoice& choice) {
    if (choice.freeMode) {
        // The stunt course and the chase are free roaming too, under the names the menu gave them.
        const std::string variant = choice.freePlan ? choice.freePlan->variant : "";
        if (variant == "stunt") return "STUNT";
        if (variant == "chase") return "CHASE";
        return "FREE ROAM";
    }
    static constexpr const char* kSets[] = {"LEVEL ", "SNOW ", "DESERT ", "DRIFT "};
    // A mode outside 0 to 3 falls back to the first prefix instead of reading past the table. Mode
    // 2, level 5 gives "DESERT 5".
    const int set = choice.levelMode >= 0 && choice.levelMode < 4 ? choice.levelMode : 0;
    return kSets[set] + std::to_string(choice.level);
}

// --- Cameras -------------------------------------------------------------------------

vehicle::VehicleCamera& BuildFollowCamera(engine::World& world) {
    auto& rig = world.CreateGameObject("VehicleCamera");
    // The follow script sits on the rig and the lens on a child of it, so moving the rig carries
    // the lens and the nitro effect along.
    auto* follow = rig.AddComponent<vehicle::VehicleCamera>();
    auto& lens = world.CreateGameObject("Camera", &rig.transform());
    lens.SetTag(std::string(engine::Camera::kMainCameraTag));
    lens.AddComponent<engine::Camera>()->SetFarClipPlane(600);
    world.CreateGameObject("NitroEffect", &lens.transform()).SetActive(false);
    return *follow;
}

CV_PlayerCamera& BuildOnFootCamera(engine::World& world, character::ThirdPersonCharacter& walker) {
    auto& object = world.CreateGameObject("TPSCamera");
    auto* camera = object.AddComponent<engine::Camera>();
    // The lens and the script that moves it are disabled separately, so a switch to walking has to
    // enable both.
    camera->SetEnabled(false);
    auto* follow = object.AddComponent<CV_PlayerCamera>();
    follow->target = &walker.transform();
    // Until walking is part of the level the player drives and this view stays off.
    follow->SetEnabled(false);
    return *follow;
}

// --- Level configurations ----------------------------------------------------------------

LevelProperties_KT& BuildLevelConfig(engine::World& world, const levels::LevelPlan& plan, engine::Text* line) {
    auto& root = world.CreateGameObject("Levels");
    // Mode and level both go into the name, so level 5 of mode 2 becomes "Level2-5" and cannot be
    // mistaken for level 5 of another mode.
    auto& object = world.CreateGameObject("Level" + std::to_string(plan.levelMode) + "-" + std::to_string(plan.level),
                                          &root.transform());
    auto* config = object.AddComponent<LevelProperties_KT>();
    config->PlayerPosition = &PoseObject(world, "VehicleStart", object.transform(), plan.vehicleStart);
    config->TpsPosition = &PoseObject(world, "CharacterStart", object.transform(), plan.characterStart);
    config->LevelStatment = plan.statement;
    config->Times = static_cast<float>(plan.timeLimit);
    // The markers write to the HUD's objective line, so the HUD must exist by now. The builder has
    // to return at least one marker, because the front of the list is activated below.
    for (engine::GameObject* marker : gameplay::BuildObjectiveMarkers(world, object.transform(), plan.objectives, line))
        config->LevelObjective.push_back(marker);
    // The first marker shows from the start (a single one is never shown by the configuration).
    config->LevelObjective.front()->SetActive(true);
    return *config;
}

LevelProperties_KT& BuildFreeConfig(engine::World& world, engine::GameObject& freeRoot,
                                    const levels::FreeRoamPlan& plan, engine::Text* line) {
    auto& object = world.CreateGameObject("FreeRoam", &freeRoot.transform());
    auto* config = object.AddComponent<LevelProperties_KT>();
    config->freemode = true;
    config->PlayerPosition = &PoseObject(world, "VehicleStart", object.transform(), plan.vehicleStart);
    config->TpsPosition = &PoseObject(world, "CharacterStart", object.transform(), plan.characterStart);
    config->LevelStatment = "Roam freely: every delivery pays 500 coins";
    // The same drop points are used twice: one set of markers becomes the pickups in
    // LevelObjective, the second the destinations in DropPosition.
    for (engine::GameObject* marker : gameplay::BuildDeliveryMarkers(world, object.transform(), plan.dropPoints,
                                                                     "Pickup", "Pick up the parcel", line))
        config->LevelObjective.push_back(marker);
    for (engine::GameObject* marker :
         gameplay::BuildDeliveryMarkers(world, object.transform(), plan.dropPoints, "Drop", "Deliver the parcel", line))
        config->DropPosition.push_back(marker);
    return *config;
}

// --- The scene -------------------------------------------------------------------------------

struct Built {
    SceneChoice choice;
    maps::MapInfo map;
    gameplay::PlayerCars cars;
    character::ThirdPersonCharacter* walker = nullptr;
    // Null until the construction scope creates the camera. BuildLevelLogic and the steps under it
    // dereference it unchecked, so they must run after that.
    vehicle::VehicleCamera* follow = nullptr;
};

// In a challenge level the chosen car is moved to the plan's start, activated and given to the
// manager. In free roam it is neither moved nor activated here, and SelectedPlayer is left alone;
// only the camera target is set in both cases.
void PlaceDrivenCar(const Built& built, LevelManager_CV& manager) {
    vehicle::VehicleController* car = built.cars.cars[static_cast<size_t>(built.choice.vehicle)];
    if (!built.choice.freeMode) {
        car->transform().SetPositionAndRotation(built.choice.vehicleStart.position, Yaw(built.choice.vehicleStart.yaw));
        car->gameObject().SetActive(true);
        manager.SelectedPlayer = &car->gameObject();
    }
    built.follow->playerCar = &car->transform();
}

// The navigation display follows the chosen car and looks through the follow camera's lens, so
// both must exist first. The manager keeps the whole canvas, the HUD only the minimap.
void BuildNavigation(engine::World& world, const Built& built, LevelManager_CV& manager, UiManagerObject_CV& hud) {
    engine::Transform& car = built.cars.cars[static_cast<size_t>(built.choice.vehicle)]->transform();
    auto nav = navigation::BuildNavigationCanvas(world);
    nav.hud->playerController = &car;
    nav.hud->playerCamera = built.follow->camera();
    nav.minimap->playerTransform = &car;
    nav.minimap->roads = built.map.roads;
    nav.minimap->gameObject().AddComponent<engine::CanvasGroup>();
    manager.navigationCanvas = &nav.canvas->gameObject();
    hud.MibMap = &nav.minimap->gameObject();
}

void BuildTraffic(engine::World& world, const Built& built) {
    // A map without a road network gets no traffic spawner at all.
    if (!built.map.roads) return;
    // The spawn centre hangs from the follow camera's rig, so the band of 30 to 120 around it
    // moves with the view and does not stay at the start position.
    auto& centre = world.CreateGameObject("TrafficSpawn", &built.follow->transform());
    auto& traffic = world.Create<traffic::TrafficSpawner>("Traffic");
    traffic.spawnCenter = &centre.transform();
    traffic.network = built.map.roads;
    traffic.carCount = kTrafficCars;
    traffic.spawnMinDistance = 30;
    traffic.spawnMaxDistance = 120;
    traffic.fallHeight = built.map.fallHeight;
}

// The chase variant runs a police pursuit from the start: the wanted level
// and the police light show while it is on.
void BuildPursuit(engine::World& world, const Built& built, LevelManager_CV& manager, UiManagerObject_CV& hud) {
    // freePlan is null in a challenge level, so freeMode has to be tested first.
    const bool pursuing = built.choice.freeMode && built.choice.freePlan->pursuit;
    vehicle::VehicleController& pursued = *built.cars.cars[static_cast<size_t>(built.choice.vehicle)];
    const levels::Pose& start = built.choice.vehicleStart;
    // The chase is built in every mode, and the pursuing flag tells it whether one is running.
    // PoliceCarAi is therefore set even when the function returns early below.
    manager.PoliceCarAi =
        &gameplay::BuildPoliceChase(world, pursued, start.position, Yaw(start.yaw), pursuing, built.map.grip);
    // Without a pursuit the wanted bar stays empty and the police light hidden, as the HUD builder
    // left them.
    if (!pursuing || !hud.Damgeui) return;
    manager.FirstCar = false;
    if (hud.Damgeui->Policelight) hud.Damgeui->Policelight->SetActive(true);
    if (hud.Damgeui->policestars) hud.Damgeui->policestars->SetFillAmount(0.6f);
}

// The order matters. The manager comes first because the HUD binds buttons to it, and the HUD
// comes before the configurations because their markers write to its objective line. Navigation,
// pursuit, on-foot play and incidents use both and so come last.
void BuildLevelLogic(engine::World& world, Built& built) {
    const SceneChoice& choice = built.choice;
    auto& managerObject = world.CreateGameObject("LevelManager");
    auto* manager = managerObject.AddComponent<LevelManager_CV>();
    for (auto* car : built.cars.cars) manager->Players.push_back(&car->gameObject());
    manager->TPSPlayer = &built.walker->gameObject();
    manager->CurrentLevel = choice.level;
    manager->vehicleCamera = built.follow;
    manager->waypoint = built.map.aiRoute;
    manager->AiFolder = &world.CreateGameObject("AiFolder").transform();
    // Free roam has no levels of its own, so the rewards, time limits and level count are taken
    // from mode 0.
    const int rewardMode = choice.freeMode ? 0 : choice.levelMode;
    manager->Reward = PerLevel(rewardMode, [](const levels::LevelPlan& p) { return p.reward; });
    manager->Tpscamera = &BuildOnFootCamera(world, *built.walker);
    PlaceDrivenCar(built, *manager);

    gameplay::HudSetup setup;
    setup.freeMode = choice.freeMode;
    setup.showStatement = !choice.freeMode && choice.levelMode != 1;  // free roam hides it
    setup.levelLabel = LevelLabel(choice);
    setup.cars = built.cars.cars;
    setup.manager = manager;
    const gameplay::HudParts hud = gameplay::BuildGameplayHud(world, setup);
    gameplay::BuildRateUsHud(world, *hud.hud);
    // This is one above the highest level number: a mode with 10 levels stores 11. Comparisons
    // with TotalLevels have to allow for that.
    hud.hud->TotalLevels = levels::GameLevels().LevelCount(rewardMode) + 1;
    // Indexed like Reward, with level n's limit at n - 1.
    hud.timer->timeToCompleteLevels = PerLevel(rewardMode, [](const levels::LevelPlan& p) { return p.timeLimit; });
    if (!choice.freeMode && (choice.levelMode == 2 || choice.levelMode == 3))
        hud.complete->AddComponent<ModeLevelUnlock>();
    manager->dashboardCanvas = hud.dashboard;
    // The HUD builder creates the dashboard without a car, so the chosen one is connected here.
    hud.dashboard->GetComponent<vehicle::VehicleDashboard>()->car =
        built.cars.cars[static_cast<size_t>(choice.vehicle)];

    // Created inactive in both modes; the free-roam configuration and its markers are children and
    // stay hidden with it until it is activated.
    auto& freeRoot = world.CreateGameObject("FreeMode");
    freeRoot.SetActive(false);
    // A challenge level gets a free-roam configuration as well, taken from the city variant, so
    // freeModeLevelPropertiesKT is set in both modes.
    const levels::FreeRoamPlan* freePlan =
        choice.freeMode ? choice.freePlan : levels::GameLevels().FindFreeRoam("city");
    manager->freeModeLevelPropertiesKT = &BuildFreeConfig(world, freeRoot, *freePlan, hud.objectiveLine);
    manager->FreeMode = &freeRoot;
    // The level configuration is built only on the challenge branch, since choice.plan is null in
    // free roam.
    manager->currentLevelPropertiesKT = choice.freeMode ? manager->freeModeLevelPropertiesKT.get()
                                                        : &BuildLevelConfig(world, *choice.plan, hud.objectiveLine);

    BuildNavigation(world, built, *manager, *hud.hud);
    BuildTraffic(world, built);
    BuildPursuit(world, built, *manager, *hud.hud);
    // The braces fill the on-foot setup by position, so reordering that structure's fields means
    // changing this list too.
    gameplay::BuildOnFoot(
        world, {built.cars.cars, choice.vehicle, built.walker, built.follow, manager, hud.hud, built.map.fallHeight});
    gameplay::BuildIncidents(world, choice.freeMode ? choice.freePlan->incidents : choice.plan->incidents, built.map,
                             *manager, *hud.hud);
}

}  // namespace

void BuildGamePlayScene(engine::World& world) {
    // The splash's manager normally runs already and this copy removes itself.
    frontend::BuildSoundManager(world);
    Built built;
    // The car count comes from the garage data because the stored index is checked before any car
    // is built. The cars built below must be at least as many.
    built.choice = ReadChoice(static_cast<int>(garage::LoadPoliceCars().cars.size()));
    built.map = maps::BuildMap(world, built.choice.map);
    built.cars = gameplay::BuildPlayerCars(world, built.map.grip);
    built.walker = &character::BuildCharacter(world, "TPSPlayer", built.choice.characterStart.position);
    built.walker->readPlayerInput = false;  // the player starts in the car
    world.Construct([&] {
        built.follow = &BuildFollowCamera(world);
        // The cars are older than the camera, so the link back to it can only be made now.
        for (auto* car : built.cars.cars) car->followCamera = built.follow;
        BuildLevelLogic(world, built);
        gameplay::BuildCarDamage(world, built.cars.cars);
        // The last argument is the opposite of the walker's input flag: while that is false,
        // meaning the player drives, it is true.
        gameplay::BuildDriftScoring(world, built.cars.cars, built.choice.vehicle, !built.walker->readPlayerInput);
        gameplay::BuildEffects(world, built.cars.cars);
    });
    // Needs the target that PlaceDrivenCar assigned during the scope.
    built.follow->SnapToTarget();
}

}  // namespace content
