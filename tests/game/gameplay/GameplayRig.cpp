/*
 * Builds the scene that the level-play tests act on and reads back what they check. The
 * constructor first resets the statics and fills the store, then makes every object inside one
 * Construct call, so components wake with their references and stored values in place. Build ties
 * the level manager, level configuration, timer and HUD to one another and keeps raw pointers to
 * them, which hold only while the rig's world lives. After that, tests look up panels by name,
 * list the visible markers and drain the analytics events.
 */
#include "GameplayRig.h"

#include <stdexcept>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/LevelProperties_KT.h"
#include "game/gameplay/TimeController.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/damgePart.h"
#include "platform/analytics/AnalyticsServices.h"

namespace gameplay_test {

GameplayRig::GameplayRig(RigOptions options) {
    // The statics outlive a test's world.
    TimeController::isTimeOver = false;
    // A test that ends while paused would otherwise leave the next one paused from its start.
    TimeController::isGamePaused = false;
    // The store has to be filled before Construct, because components may read these values as
    // they wake.
    PrefsManager::SetGameMode(options.gameMode);
    PrefsManager::SetLevelMode(options.levelMode);
    PrefsManager::SetCurrentLevel(options.level);
    PrefsManager::SetSelectedPlayerValue(options.selectedCar);
    // Done ahead of the objects, so the service is ready for events sent while they wake.
    analytics::AnalyticsServices::Of(tw.world()).playerStats().Initialize();
    tw->Construct([&] {
        Build(options);
        // Still inside Construct: the test's hook sees the finished scene and can change fields
        // before any component wakes.
        if (options.beforeWake) options.beforeWake(*this);
    });
}

engine::GameObject& GameplayRig::Panel(const std::string& name, engine::Transform& parent, bool active) {
    engine::GameObject& object = tw->CreateGameObject(name, &parent);
    object.SetActive(active);
    return object;
}

// Needs at least one car, since the first is used without a check.
void GameplayRig::Build(const RigOptions& options) {
    manager = &tw->Create<LevelManager_CV>("LevelManager");
    manager->Reward = {1000, 1200, 1400, 1600, 1800};
    for (int i = 0; i < options.cars; ++i) {
        engine::GameObject& object = tw->CreateGameObject("Car" + std::to_string(i));
        object.SetTag("Player");
        object.AddComponent<engine::Rigidbody>();
        // In free mode every car starts hidden and the manager has to pick one by the stored
        // index. Otherwise only the first car is on and is already the selected one.
        object.SetActive(options.gameMode != "Free" && i == 0);
        cars.push_back(&object);
        manager->Players.push_back(&object);
    }
    car = cars[0]->GetComponent<engine::Rigidbody>();
    if (options.gameMode != "Free") manager->SelectedPlayer = cars[0];
    manager->navigationCanvas = &tw->CreateGameObject("NavigationCanvas");

    engine::GameObject& config = tw->CreateGameObject("Level");
    config.SetActive(false);  // enabled below, once the markers exist
    level = config.AddComponent<LevelProperties_KT>();
    level->freemode = options.gameMode == "Free";
    level->LevelStatment = "Reach the station";
    // Only the first marker starts visible: three objectives give Marker0 shown, Marker1 and
    // Marker2 hidden.
    for (int i = 0; i < options.objectives; ++i)
        markers.push_back(&Panel("Marker" + std::to_string(i), config.transform(), i == 0));
    for (int i = 0; i < options.drops; ++i) drops.push_back(&Panel("Drop" + std::to_string(i), config.transform()));
    for (auto* marker : markers) level->LevelObjective.push_back(marker);
    for (auto* drop : drops) level->DropPosition.push_back(drop);
    config.SetActive(true);
    // Both slots get the same configuration, so the manager finds it in either mode.
    manager->currentLevelPropertiesKT = level;
    manager->freeModeLevelPropertiesKT = level;

    engine::GameObject& timerObject = tw->CreateGameObject("Timer");
    timer = timerObject.AddComponent<TimeController>();
    timer->timeToCompleteLevels = options.limits;
    // The timer's own object is the parent of its texts and button, so switching it off hides them
    // too.
    timer->TimerObject = &timerObject;
    timerText = tw->CreateGameObject("TimerText", &timerObject.transform()).AddComponent<engine::Text>();
    timer->timecounterText = timerText;
    timer->TimeUptext = Panel("TimeUp", timerObject.transform()).AddComponent<engine::Text>();
    timer->getTimeButton = &Panel("GetTime", timerObject.transform(), true);

    engine::GameObject& canvas = tw->CreateGameObject("Canvas");
    hud = canvas.AddComponent<UiManagerObject_CV>();
    hud->TotalLevels = 6;
    hud->ObjectivePannel = &Panel("ObjectivePannel", canvas.transform(), true);
    objectiveText =
        tw->CreateGameObject("ObjectiveText", &hud->ObjectivePannel->transform()).AddComponent<engine::Text>();
    hud->ObjectiveText = objectiveText;
    // These panels start hidden, so a test that finds one active knows the HUD opened it.
    for (const char* name : {"Pause", "Fail", "Complete", "Loading", "OutOfFuel", "error", "RewadPanel", "CoinEffect",
                             "RewardedPanel", "RateUsPanel", "Settingpanel", "AdBrakepanel", "NosButton"})
        Panel(name, canvas.transform());
    hud->Pause = &panel("Pause");
    hud->Fail = &panel("Fail");
    hud->Complete = &panel("Complete");
    hud->Loading = &panel("Loading");
    hud->OutOfFuel = &panel("OutOfFuel");
    hud->error = &panel("error");
    hud->RewadPanel = &panel("RewadPanel");
    hud->CoinEffect = &panel("CoinEffect");
    hud->RewardedPanel = &panel("RewardedPanel");
    hud->RateUsPanel = &panel("RateUsPanel");
    hud->Settingpanel = &panel("Settingpanel");
    hud->AdBrakepanel = &panel("AdBrakepanel");
    hud->NosButton = &panel("NosButton");
    engine::GameObject& controls = Panel("Controls", canvas.transform(), true);
    // The HUD hides the controls and the minimap on pause through the group's alpha, so both need
    // this component.
    controls.AddComponent<engine::CanvasGroup>();
    hud->controls = &controls;
    engine::GameObject& minimap = Panel("Minimap", canvas.transform(), true);
    minimap.AddComponent<engine::CanvasGroup>();
    hud->MibMap = &minimap;
    // These start visible, the opposite of the panels above, so the HUD has to switch off the ones
    // that do not apply.
    for (const char* name : {"arrow", "steering", "tild", "lMark", "MMark", "HMark"})
        Panel(name, canvas.transform(), true);
    hud->arrow = &panel("arrow");
    hud->steering = &panel("steering");
    hud->tild = &panel("tild");
    hud->lMark = &panel("lMark");
    hud->MMark = &panel("MMark");
    hud->HMark = &panel("HMark");
    hud->text = tw->CreateGameObject("RewardTotal", &canvas.transform()).AddComponent<engine::Text>();
    hud->fuelBar = tw->CreateGameObject("Fuel", &canvas.transform()).AddComponent<engine::Image>();
    engine::GameObject& damage = tw->CreateGameObject("Damage", &canvas.transform());
    hud->Damgeui = damage.AddComponent<damgePart>();
    // The repair panel starts open and the no-cash panel closed, so a repair and a refusal leave
    // different pictures.
    hud->Damgeui->repairepenel = &Panel("RepairPanel", damage.transform(), true);
    hud->Damgeui->nocashpanel = &Panel("NoCash", damage.transform());
    engine::GameObject& coinBar = tw->CreateGameObject("CoinBar", &canvas.transform());
    tw->CreateGameObject("Coins", &coinBar.transform()).AddComponent<engine::Text>();
    manager->coinBar = &coinBar;
}

engine::GameObject& GameplayRig::panel(const std::string& name) {
    // The second argument includes inactive objects; without it the hidden panels could not be
    // found.
    engine::GameObject* object = tw.world().Find(name, true);
    // A misspelt name stops the test with a clear message instead of a null dereference.
    if (!object) throw std::runtime_error("no panel " + name);
    return *object;
}

// Lists markers before drops, each in creation order, so tests can compare whole lists. It reads
// each object's own flag and ignores its parents.
std::vector<std::string> GameplayRig::Shown() {
    std::vector<std::string> shown;
    for (auto* marker : markers)
        if (marker->activeSelf()) shown.push_back(marker->name());
    for (auto* drop : drops)
        if (drop->activeSelf()) shown.push_back(drop->name());
    return shown;
}

std::vector<std::string> GameplayRig::Progression() {
    std::vector<std::string> out;
    // Taking the events also removes them, so those of other kinds are dropped here as well.
    // Missing fields become an empty string or 0.
    for (const auto& event : analytics::AnalyticsServices::Of(tw.world()).TakeEvents())
        if (event.value("sdk", "") == "progression")
            out.push_back(event.value("status", "") + " " + event.value("progression", "") + " " +
                          std::to_string(event.value("score", 0)));
    return out;
}

}  // namespace gameplay_test
