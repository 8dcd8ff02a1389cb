/*
 * Builds a small garage scene in code and reads back what the car in it is showing. The
 * constructor works from the car outwards, through the camera and vehicle selection, the manager
 * with its buttons and views, to the panels, because later objects are wired to earlier ones.
 * Everything is made inside one Construct call, and the pointers are kept so that tests can press,
 * hide or inspect the same objects the components refer to. The readers at the end look at active
 * flags and the body material, not at saved choices, so a test can compare what is saved with what
 * is visible.
 */
#include "CustomisationFixture.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cameras/CameraRotation_KT.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "game/garage/PayercusmaizationMangment.h"
#include "game/garage/Payercusmaizationui.h"
#include "game/garage/PlayerCustomization.h"

namespace garage_test {

namespace {

// Returns the indices of the active parts in ascending order, or an empty list when none is shown.
// It reads each part's own flag, so parts still count while the car itself is switched off. Every
// entry must refer to a live object.
std::vector<int> Shown(const std::vector<engine::Ref<engine::GameObject>>& parts) {
    std::vector<int> shown;
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
}

}  // namespace

// The world owns all objects and the fixture holds mostly raw pointers to them, so the world must
// outlive the fixture.
CustomisationFixture::CustomisationFixture(engine::World& world) {
    world.Construct([&] {
        // Without a parent the object is created at the root. The active flag is always set
        // explicitly, so hidden marks and messages start in a known state.
        auto object = [&](const std::string& name, engine::GameObject* parent = nullptr, bool active = true) {
            engine::GameObject& go = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
            go.SetActive(active);
            return &go;
        };

        car = object("Policecar1");
        customization = car->AddComponent<PlayerCustomization>();
        customization->playerID = kPlayerID;
        body = engine::Material::Create("Body");
        customization->defaultColor = body;
        // A colour's index is its position here, so choosing colour 2 puts "paint2" on the body.
        customization->allColors = {"paint0", "paint1", "paint2"};
        // Tyres are stored by wheel first and set second: four wheels with three models each make
        // 12 objects. Set t has to sit at the same index under every wheel, because one chosen
        // number is applied to all four.
        for (int w = 0; w < kWheels; ++w) {
            TyresModel wheel{"Wheel" + std::to_string(w), {}};
            for (int t = 0; t < kItems; ++t) wheel.Models.emplace_back(object("Tyre" + std::to_string(t), car));
            customization->tyres.push_back(wheel);
        }
        for (int i = 0; i < kItems; ++i) {
            customization->spoilers.emplace_back(object("Spoiler" + std::to_string(i), car));
            customization->decals.emplace_back(object("Decal" + std::to_string(i), car));
        }
        customization->buttonUsed = true;
        auto* bodyRenderer = object("Body", car)->AddComponent<engine::MeshRenderer>();
        // The renderer shares the very material kept in body, so a repaint made through the
        // renderer can be read back from it.
        bodyRenderer->SetSharedMaterial(body);

        camera = object("MenuCamera");
        pivot = camera->AddComponent<CameraRotation_KT>();
        menuCanvas = object("MenuCanvas", nullptr, false);
        selection = object("Garage")->AddComponent<PlayerSelection_KT>();
        // The only car is both the current one and entry 0 of the selection, and it is marked as
        // owned. Tests of unowned cars clear that flag themselves.
        selection->selectedDogArray.emplace_back(car);
        selection->CurrentPlayer = car;
        selection->current = 0;
        selection->iscarselled = true;
        selection->mainCamera = camera;
        selection->menuCanvas = menuCanvas;

        engine::GameObject* managerObject = object("Customization");
        manager = managerObject->AddComponent<PayercusmaizationMangment>();
        // Makes three buttons and puts each in the test's vector and the manager's field at the
        // same index, so item i means the same button in both. The children count includes the
        // hidden selection mark, which is always child 0; with 3, "Child1" and "Child2" follow.
        // Children are looked up by position, so their order must not change.
        auto list = [&](const char* name, int children, std::vector<engine::GameObject*>& buttons,
                        std::vector<engine::Ref<engine::GameObject>>& field) {
            for (int i = 0; i < kItems; ++i) {
                engine::GameObject* button = object(name + std::to_string(i), managerObject);
                object("Selected", button, false);
                for (int c = 1; c < children; ++c) object("Child" + std::to_string(c), button);
                buttons.push_back(button);
                field.emplace_back(button);
            }
        };
        list("Colour", 2, colourButtons, manager->UI_ColorsObj);
        list("Tyre", 3, tyreButtons, manager->UI_TyresObj);
        list("Spoiler", 3, spoilerButtons, manager->UI_SpoilersObj);
        list("Decal", 3, decalButtons, manager->UI_DecalsObj);
        // The price label is the third child of a decal button, so the decal list has to be built
        // with three children before this runs.
        for (engine::GameObject* button : decalButtons)
            button->transform().GetChild(2)->gameObject().AddComponent<engine::Text>();
        // The colour and tyre buy buttons start visible and the other two hidden, so a test that
        // depends on their state should set it first.
        buyColour = object("BuyColour", managerObject);
        buyTyres = object("BuyTyres", managerObject);
        buySpoiler = object("BuySpoiler", managerObject, false);
        buyDecals = object("BuyDecals", managerObject, false);
        manager->buyColorsBtn = buyColour;
        manager->buyTyresBtn = buyTyres;
        manager->buySpoilerBtn = buySpoiler;
        manager->buyDecalsBtn = buyDecals;
        success = object("Purchased", managerObject, false);
        noCash = object("NoCash", managerObject, false);
        manager->successfullyPurchased = success;
        manager->insufficentCash = noCash;
        next = object("Next", managerObject)->AddComponent<engine::Button>();
        back = object("Back", managerObject)->AddComponent<engine::Button>();
        manager->Next = next;
        manager->Back = back;
        // One entry with one renderer: colours are painted through this list, and replacing it
        // with an entry without renderers leaves the body untouched.
        manager->Players = {playerStats{{bodyRenderer}}};
        // The colour and whole-car views get distinct positions, so that a camera which has
        // arrived at one of them can be told apart from one that never moved.
        colourView = object("ColourView");
        colourView->transform().SetPosition({4, 1, 0});
        defaultView = object("DefaultView");
        defaultView->transform().SetPosition({0, 2, -6});
        manager->cameraColorPosition = &colourView->transform();
        manager->cameraTyrePosition = &object("TyreView")->transform();
        manager->cameraSpoilerPosition = &object("SpoilerView")->transform();
        manager->cameraDecalsPosition = &object("DecalsView")->transform();
        manager->cameraDfultePosition = &defaultView->transform();

        // The screen's behaviour sits outside the canvas it hides, so it wakes with the menu.
        panels = object("CustomizationUI")->AddComponent<Payercusmaizationui>();
        screen = object("CustomizationCanvas", &panels->gameObject(), false);
        panels->Cusmatizationcanvas = screen;
        coins = object("Coins", screen)->AddComponent<engine::Text>();
        panels->cointext = coins;
        colourPanel = object("ColourPanel", screen, false);
        tyrePanel = object("TyrePanel", screen, false);
        spoilerPanel = object("SpoilerPanel", screen, false);
        panels->coloerpanel = colourPanel;
        panels->tyerpanel = tyrePanel;
        panels->spoilerpanel = spoilerPanel;
        // The highlight is made first and is the tab's only child, which lets tests find it as
        // child 0. It starts hidden.
        auto tab = [&](const char* name) {
            engine::GameObject* button = object(name, screen);
            object("Highlight", button, false);
            return button->AddComponent<engine::Button>();
        };
        colourTab = tab("ColourTab");
        tyreTab = tab("TyreTab");
        spoilerTab = tab("SpoilerTab");
        decalTab = tab("DecalTab");
        panels->ColerButon = colourTab;
        panels->tyerbutn = tyreTab;
        panels->spoilerbutn = spoilerTab;
        panels->NoPlateButon = decalTab;
    });
}

std::vector<int> CustomisationFixture::ShownSpoilers() const {
    return Shown(customization->spoilers);
}

std::vector<int> CustomisationFixture::ShownDecals() const {
    return Shown(customization->decals);
}

// The outer index is the wheel. With set 2 fitted all round the result is {2} four times; a wheel
// left behind would show up as a differing entry.
std::vector<std::vector<int>> CustomisationFixture::ShownTyres() const {
    std::vector<std::vector<int>> shown;
    for (const TyresModel& wheel : customization->tyres) shown.push_back(Shown(wheel.Models));
    return shown;
}

// Reads the shared body material, so the result is empty until a colour has been painted.
std::string CustomisationFixture::BodyTexture() const {
    return body->GetTexture(PlayerCustomization::kColourProperty);
}

}  // namespace garage_test
