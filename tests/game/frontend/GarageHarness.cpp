/*
 * Builds the object tree that the garage tests act on and keeps pointers to its parts. The
 * constructor works inside a single world construction: it creates the garage root, then cars,
 * bars and panels, assigns them to the fields of PlayerSelection_KT and LevelSelection_KT, and
 * finally lets the caller adjust the result before the construction closes. The world creates the
 * objects and the harness merely points at them, so it must not be used after its world is gone.
 */
#include "GarageHarness.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/LevelLockingChecker.h"
#include "game/frontend/LevelSelection_KT.h"
#include "game/frontend/LockingManager_KT.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "game/frontend/filled.h"
#include "platform/sceneloader/SceneLoaderBuilder.h"

namespace frontend_test {

// Both signs must agree: an icon hidden over a disabled button, or an enabled button still under
// its icon, does not count as open.
bool ModeButton::IsOpen() const {
    return !lock->activeSelf() && button->enabled();
}

// Call this inside a world construction, as the harness does, because ID is assigned after its
// component has been added. Both layouts get their children in the same order: done, mark,
// overlay.
LevelButton BuildLevelButton(engine::World& world, engine::Transform* parent, Layout layout, int id) {
    LevelButton b;
    b.object = &world.CreateGameObject("Level" + std::to_string(id), parent);
    b.done = &world.CreateGameObject("Done", &b.object->transform());
    b.mark = &world.CreateGameObject(layout == Layout::LockingManager ? "Lock" : "Current", &b.object->transform());
    b.overlay = &world.CreateGameObject("Overlay", &b.object->transform());
    b.done->SetActive(false);
    // The mark means opposite things in the two layouts: as a lock icon it starts shown, as a
    // current mark it starts hidden.
    b.mark->SetActive(layout == Layout::LockingManager);
    b.button = b.object->AddComponent<engine::Button>();
    b.button->SetInteractable(false);
    // With LockingManager the Button component itself starts disabled as well as not interactable;
    // with LockingChecker it stays enabled and is merely not interactable. Whatever opens a level
    // therefore has more to switch on in the first layout.
    if (layout == Layout::LockingManager) {
        b.button->SetEnabled(false);
        b.object->AddComponent<LockingManager_KT>()->ID = id;
    } else {
        b.object->AddComponent<LevelLockingChecker>()->ID = id;
    }
    return b;
}

GarageHarness::GarageHarness(engine::World& world, const std::function<void(GarageHarness&)>& adjust) {
    world.Construct([&] {
        engine::GameObject& root = world.CreateGameObject("Garage");
        garage = root.AddComponent<PlayerSelection_KT>();
        // Objects without an explicit parent go under the garage root. The flag sets the object's
        // own active state, so a child made active under a hidden parent, such as Next under the
        // arrows, appears as soon as the parent is shown.
        auto object = [&](const char* name, bool active, engine::Transform* parent = nullptr) {
            engine::GameObject& go = world.CreateGameObject(name, parent ? parent : &root.transform());
            go.SetActive(active);
            return &go;
        };

        // One list per car, one value per stat bar, on a scale where 100 fills the bar. Car 2 has
        // a single value for two bars, which lets a test see what the bar without a value does.
        const std::vector<Specification> stats{{{0, 100}}, {{50, 20}}, {{100}}, {{10, 10}}, {{30, 40}}};
        for (int i = 0; i < 5; ++i) {
            // Cars are indexed from 0 but named from 1, so index 3 is Policecar4. All start
            // hidden, and showing one is left to the garage.
            cars.push_back(object(("Policecar" + std::to_string(i + 1)).c_str(), false));
            garage->selectedDogArray.emplace_back(cars.back());
        }
        garage->Prices = {0, 100, 200, 300, 500};
        garage->SpecificationValue = stats;
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* bar = object(("Stat" + std::to_string(i)).c_str(), true);
            // The image sits on a child of the bar, not on the object that carries the `filled`
            // component, and starts empty.
            barImages.push_back(object("Fill", true, &bar->transform())->AddComponent<engine::Image>());
            barImages.back()->SetFillAmount(0);
            bars.push_back(bar->AddComponent<filled>());
            garage->sp_bar.emplace_back(bars.back());
        }

        menuCanvas = object("MenuCanvas", true);
        arrows = object("MainNextBack", false);
        next = object("Next", true, &arrows->transform())->AddComponent<engine::Button>();
        back = object("Back", true, &arrows->transform())->AddComponent<engine::Button>();
        play = object("Play", true)->AddComponent<engine::Button>();
        buy = object("Buy", false);
        testDrive = object("TestDrive", false);
        customise = object("Customise", false);
        lockSprite = object("Lock", false);
        priceTag = object("PriceTag", false);
        priceText = object("Price", true, &priceTag->transform())->AddComponent<engine::Text>();
        notCash = object("NotCash", false);
        success = object("Success", false);
        fakeLoading = object("FakeLoading", false);
        garageLoading = object("LOADING", false);
        garageLoader = &sceneloader::BuildSceneLoader(world, &garageLoading->transform());
        garageAdBreak = object("AdBreak", false);
        coinText = object("Coins", true)->AddComponent<engine::Text>();
        camera = object("MainCamera", true);
        cameraDefault = object("CameraDefault", true);

        garage->nextBtn = next;
        garage->backBtn = back;
        garage->Play = play;
        garage->unlockPlayerButton = buy;
        garage->TestDriveButton = testDrive;
        garage->customizedButton = customise;
        garage->ifCustomization = true;
        garage->lockSprite = lockSprite;
        garage->PriceText = priceText;
        garage->notCash = notCash;
        garage->successPannel = success;
        garage->menuCanvas = menuCanvas;
        garage->FakeLoading = fakeLoading;
        garage->MainNextBack = arrows;
        garage->LOADING = garageLoading;
        garage->AdBrakepanel = garageAdBreak;
        garage->coinText = coinText;
        garage->mainCamera = camera;
        garage->cameraDefaultPosition = &cameraDefault->transform();

        levelCanvas = object("LevelSelection", false);
        garage->levelSelectionCanvas = levelCanvas;
        levels = levelCanvas->AddComponent<LevelSelection_KT>();
        modes = object("Modes", true, &levelCanvas->transform());
        auto modeButton = [&](const char* name) {
            engine::GameObject* go = object(name, true, &modes->transform());
            // A braced list is evaluated from left to right, so the lock child is created before
            // the Button is added. With the icon shown and the Button disabled, IsOpen starts out
            // false on both counts.
            ModeButton mode{object("Lock", true, &go->transform()), go->AddComponent<engine::Button>()};
            mode.button->SetEnabled(false);
            return mode;
        };
        stunt = modeButton("Stunt");
        drift = modeButton("Drift");
        chase = modeButton("Chase");
        desert = modeButton("Desert");
        snow = modeButton("Snow");
        levels->Modes = modes;
        levels->stuntmode = &stunt.button->gameObject();
        levels->Driftmode = &drift.button->gameObject();
        levels->ChaseMode = &chase.button->gameObject();
        levels->Desertmode = &desert.button->gameObject();
        levels->snowmode = &snow.button->gameObject();

        // The position in levelPanels, in levels->Levels and in both row lists is the level mode,
        // so the four must grow together. Level ids start at 1, which puts level 2 of mode 0 at
        // managerRows[0][1].
        for (int mode = 0; mode < kLevelModes; ++mode) {
            engine::GameObject* panel =
                object(("Levels" + std::to_string(mode)).c_str(), false, &levelCanvas->transform());
            levelPanels.push_back(panel);
            levels->Levels.emplace_back(panel);
            engine::GameObject* managerRow = object("ManagerRow", true, &panel->transform());
            engine::GameObject* checkerRow = object("CheckerRow", true, &panel->transform());
            managerRows.emplace_back();
            checkerRows.emplace_back();
            for (int id = 1; id <= kLevelsPerPanel; ++id) {
                managerRows.back().push_back(
                    BuildLevelButton(world, &managerRow->transform(), Layout::LockingManager, id));
                checkerRows.back().push_back(
                    BuildLevelButton(world, &checkerRow->transform(), Layout::LockingChecker, id));
                // The addresses are used at once because a later push_back may move the rows'
                // elements. The call is bound by component and method name on the garage root,
                // with the id as its argument, so clicking level 2 in either row calls
                // SetLevelValue(2).
                for (const LevelButton* b : {&managerRows.back().back(), &checkerRows.back().back()})
                    b->button->onClick.AddBoundCall({&root, "PlayerSelection_KT", "SetLevelValue", engine::Value(id)});
            }
        }
        levelsLoading = object("loading", false, &levelCanvas->transform());
        levelsLoader = &sceneloader::BuildSceneLoader(world, &levelsLoading->transform());
        levelsAdBreak = object("AdBrakepanel", false, &levelCanvas->transform());
        levels->loading = levelsLoading;
        levels->AdBrakepanel = levelsAdBreak;

        // The default argument is an empty function, and calling that would throw. Adjusting comes
        // last so that the caller finds every field already filled.
        if (adjust) adjust(*this);
    });
}

// Looks at each car's own flag and not at its parents, so the answer does not depend on whether
// the garage root is shown. The result keeps the order of `cars`.
std::vector<engine::GameObject*> GarageHarness::ActiveCars() const {
    std::vector<engine::GameObject*> active;
    for (engine::GameObject* car : cars)
        if (car->activeSelf()) active.push_back(car);
    return active;
}

}  // namespace frontend_test
