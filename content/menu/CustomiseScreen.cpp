#include "content/menu/CustomiseScreen.h"

#include <string>

#include "content/garage/CarParts.h"
#include "content/menu/CustomiseItems.h"
#include "content/menu/MenuPanels.h"
#include "content/ui/UiBuilders.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/effects/DeactivateByTime.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "game/garage/CustomisationKeys.h"
#include "game/garage/PayercusmaizationMangment.h"
#include "game/garage/Payercusmaizationui.h"
#include "game/garage/PlayerCustomization.h"

// Section index: camera views · top bar and tabs · panels · messages · hand-over with the garage.

namespace content::menu {
namespace {

namespace palette = ui::palette;
using engine::Vector3;

constexpr const char* kPanels = "Payercusmaizationui";
constexpr float kMessageSeconds = 2;
constexpr float kTabWidth = 101;
// Views keep the car left of the panels: each turns this far right of its part.
constexpr float kViewTurn = 13;

struct Screen {
    engine::World& world;
    engine::GameObject& object;  // the manager and the panels
    PayercusmaizationMangment& manager;
    Payercusmaizationui& panels;
};

// --- Camera views ---------------------------------------------------------------------------

// A view from `eye` at `part`, both in the cars' own frame (front +Z, left -X).
engine::Transform& View(engine::World& world, engine::Transform& views, const char* name, const Vector3& eye,
                        const Vector3& part) {
    engine::GameObject& view = world.CreateGameObject(name, &views);
    view.transform().SetLocalPosition(eye);
    view.transform().LookAt(views.TransformPoint(part));
    view.transform().Rotate({0, kViewTurn, 0}, engine::Space::World);
    return view.transform();
}

void BuildViews(const Screen& s, const garage::Showroom& showroom) {
    // Beside the cars, turned as they are: the cars' folder holds cars only.
    const engine::Transform& cars = *showroom.root->transform().Find("Cars");
    engine::GameObject& views = s.world.CreateGameObject("CarViews", &showroom.root->transform());
    views.transform().SetLocalPosition(cars.localPosition());
    views.transform().SetLocalRotation(cars.localRotation());
    engine::Transform& v = views.transform();
    s.manager.cameraColorPosition = &View(s.world, v, "Colour", {-6.4f, 2.4f, 6.1f}, {0, 0.6f, 0});
    s.manager.cameraTyrePosition = &View(s.world, v, "Tyres", {-4.0f, 1.0f, 4.3f}, {-0.9f, 0.45f, 1.3f});
    s.manager.cameraSpoilerPosition = &View(s.world, v, "Spoiler", {-3.4f, 3.2f, -6.6f}, {0, 1.0f, -1.6f});
    s.manager.cameraDecalsPosition = &View(s.world, v, "Decals", {-7.8f, 3.7f, -0.2f}, {0, 0.6f, -0.3f});
    s.manager.cameraDfultePosition = showroom.cameraHome;
}

// --- Top bar and tabs ------------------------------------------------------------------------

void BuildCustomiseTopBar(const Screen& s, engine::Transform& screen) {
    engine::GameObject& bar = ui::MakePanel(s.world, "TopBar", screen, ui::TopBand(72), palette::kPanel);
    engine::Transform& t = bar.transform();
    engine::Button& back =
        ui::MakeButton(s.world, "Back", t, ui::At({0, 0.5f}, {24, 0}, {160, 56}), "BACK", palette::kQuiet);
    ui::BindCall(back, s.object, "PayercusmaizationMangment", "backBtn");
    SetCancel(screen.gameObject(), back);
    ui::MakeText(s.world, "Title", t, ui::At({1, 0.5f}, {-240, 0}, {260, 56}), "<b>CUSTOMISE</b>", 36, palette::kInk,
                 engine::TextAlignment::MiddleRight);
    engine::RectTransform& chip = ui::MakeRect(s.world, "Coins", t, ui::At({1, 0.5f}, {-24, 0}, {200, 48}));
    ui::MakeIcon(s.world, "Icon", chip.transform(), ui::At({0, 0.5f}, {4, 0}, {40, 40}), "coin", palette::kAccent);
    s.panels.cointext = &ui::MakeText(s.world, "Balance", chip.transform(), ui::At({0, 0.5f}, {52, 0}, {148, 48}), "0",
                                      30, palette::kInk, engine::TextAlignment::MiddleLeft);
}

engine::Button& Tab(const Screen& s, engine::Transform& tabs, const char* name, const char* label, int index,
                    const char* operation) {
    const float x = (static_cast<float>(index) - 1.5f) * (kTabWidth + 4);
    engine::Button& tab =
        ui::MakeButton(s.world, name, tabs, ui::At({0.5f, 0.5f}, {x, 0}, {kTabWidth, 52}), label, palette::kButton, 21);
    // The highlight is the tab's first child, an amber bar under its label.
    engine::GameObject& highlight = ui::MakePanel(s.world, "Highlight", tab.transform(),
                                                  ui::At({0.5f, 0}, {0, 4}, {kTabWidth - 12, 6}), palette::kAccent);
    highlight.GetComponent<engine::Image>()->SetRaycastTarget(false);
    highlight.transform().SetAsFirstSibling();
    highlight.SetActive(false);
    ui::BindCall(tab, s.object, kPanels, operation);
    return tab;
}

// --- Panels ----------------------------------------------------------------------------------

engine::GameObject& PartPanel(const Screen& s, engine::Transform& parts, const char* name) {
    engine::GameObject& panel = ui::MakeRect(s.world, name, parts, ui::Fill()).gameObject();
    panel.SetActive(false);
    return panel;
}

// --- Messages --------------------------------------------------------------------------------

engine::GameObject& PurchaseMessage(const Screen& s, engine::Transform& screen, const char* name,
                                    const std::string& text, const engine::Color& color) {
    engine::GameObject& message =
        ui::MakePanel(s.world, name, screen, ui::At({0.5f, 0}, {-220, 60}, {660, 84}), palette::kPanelRaised);
    message.GetComponent<engine::Image>()->SetSprite("panel");
    message.GetComponent<engine::Image>()->SetRaycastTarget(false);
    ui::MakeText(s.world, "Text", message.transform(), ui::Fill(8), text, 28, color);
    message.AddComponent<DeactivateByTime>()->DeactivateTime = kMessageSeconds;
    message.SetActive(false);
    return message;
}

// --- Hand-over with the garage ---------------------------------------------------------------

void MarkOnly(const std::vector<engine::Ref<engine::GameObject>>& buttons, int chosen) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->transform().childCount() > 0)
            buttons[i]->transform().GetChild(0)->gameObject().SetActive(static_cast<int>(i) == chosen && i > 0);
}

// The marks and locks follow the car the screen opens on, not the one it last showed.
void ShowSavedChoices(PayercusmaizationMangment& manager) {
    const PlayerCustomization* car = PlayerCustomization::instance.get();
    if (!car) return;
    manager.isColorPurchased();
    manager.isTyrePurchased();
    manager.isSpoilerPurchased();
    manager.isDecalPurchased();
    MarkOnly(manager.UI_TyresObj, engine::Prefs::GetInt(::garage::ChosenKey(::garage::kTyreKeys, car->playerID), 0));
    MarkOnly(manager.UI_SpoilersObj,
             engine::Prefs::GetInt(::garage::ChosenKey(::garage::kSpoilerKeys, car->playerID), 0));
    // Stepping starts from the saved colour, which is marked.
    manager.updateColor(car->SavedColor());
}

// The garage's CUSTOMISE opens the screen in place of the garage's own
// controls, and the screen's BACK brings them back. While the screen is up
// the garage stops pulling the camera home, so the part views can take it.
void WireGarage(const Screen& s, PlayerSelection_KT& garage, engine::GameObject& decalPanel) {
    garage.onCustomization.AddBoundCall(engine::BoundCall{&s.object, kPanels, "oncusnazited", {}});
    const engine::Ref<PlayerSelection_KT> selection = &garage;
    const engine::Ref<engine::GameObject> decals = &decalPanel;
    garage.onCustomization.AddListener([selection, decals] {
        if (!selection) return;
        selection->defaultPosition = false;
        if (selection->MainNextBack) selection->MainNextBack->SetActive(false);
        if (decals) decals->SetActive(false);
    });
    const engine::Ref<PayercusmaizationMangment> manager = &s.manager;
    garage.onCustomization.AddListener([manager] {
        if (manager) ShowSavedChoices(*manager);
    });
    garage.backtoPlayerSelection.AddListener([selection, manager] {
        if (manager) manager->decalsPosition = false;
        if (!selection) return;
        selection->defaultPosition = true;
        // The manager shows vehicle selection's menu canvas, which here is the
        // main menu's: the garage's own screen is what comes back.
        if (selection->menuCanvas) selection->menuCanvas->SetActive(false);
        if (selection->MainNextBack) selection->MainNextBack->SetActive(true);
    });
}

}  // namespace

void BuildCustomiseScreen(const ScreensBuild& build, const garage::PoliceCarCatalogue& catalogue,
                          const garage::Showroom& showroom, PlayerSelection_KT& garage) {
    engine::GameObject& object = build.world.CreateGameObject("Customisation");
    auto& manager = *object.AddComponent<PayercusmaizationMangment>();
    auto& panels = *object.AddComponent<Payercusmaizationui>();
    const Screen s{build.world, object, manager, panels};
    BuildViews(s, showroom);
    for (size_t i = 0; i < showroom.cars.size(); ++i) {
        playerStats stats;
        if (auto* car = showroom.cars[i]->GetComponent<PlayerCustomization>(); car && car->defaultColor)
            for (engine::Renderer* r : garage::PaintedRenderers(*showroom.cars[i], *car->defaultColor))
                stats.playerMat.emplace_back(r);
        manager.Players.push_back(std::move(stats));
    }

    engine::Canvas& canvas = ui::MakeCanvas(build.world, "CustomiseCanvas", 2);
    engine::Transform& screen = ui::MakeRect(build.world, "Customise", canvas.transform(), ui::Fill()).transform();
    screen.gameObject().SetActive(false);
    panels.Cusmatizationcanvas = &screen.gameObject();
    // Presses on the empty screen land here and go no further.
    engine::GameObject& drag = ui::MakePanel(build.world, "DragArea", screen, ui::Fill(), {0, 0, 0, 0});
    drag.GetComponent<engine::Image>()->SetSprite("");
    BuildCustomiseTopBar(s, screen);

    engine::GameObject& column =
        ui::MakePanel(build.world, "Parts", screen, ui::At({1, 1}, {-24, -148}, {416, 548}), palette::kPanel);
    column.GetComponent<engine::Image>()->SetSprite("panel");
    engine::Transform& parts = column.transform();
    engine::RectTransform& tabs = ui::MakeRect(build.world, "Tabs", screen, ui::At({1, 1}, {-24, -84}, {416, 52}));
    panels.ColerButon = &Tab(s, tabs.transform(), "Colour", "COLOUR", 0, "oncolerpanel");
    panels.tyerbutn = &Tab(s, tabs.transform(), "Tyres", "TYRES", 1, "ontyerpanel");
    panels.spoilerbutn = &Tab(s, tabs.transform(), "Spoiler", "SPOILER", 2, "onspolierpanel");
    panels.NoPlateButon = &Tab(s, tabs.transform(), "Decals", "DECALS", 3, "ontatoopanel");
    SetFirstSelected(screen.gameObject(), *panels.ColerButon);

    const ItemsBuild items{build.world, object, manager};
    panels.coloerpanel = &PartPanel(s, parts, "ColourPanel");
    std::vector<garage::PaintChoice> paints = garage::PaintChoices(catalogue.cars.front());
    paints.front().tint = palette::kQuiet;  // each car's own finish: no one swatch colour fits all
    BuildColourItems(items, panels.coloerpanel->transform(), paints);
    panels.tyerpanel = &PartPanel(s, parts, "TyrePanel");
    BuildTyreItems(items, panels.tyerpanel->transform());
    panels.spoilerpanel = &PartPanel(s, parts, "SpoilerPanel");
    BuildSpoilerItems(items, panels.spoilerpanel->transform());
    // The decal tab shows none of the three item panels: its list is a panel of its own.
    engine::GameObject& decalPanel = PartPanel(s, parts, "DecalPanel");
    BuildDecalItems(items, decalPanel.transform());
    ui::BindSetActive(*panels.NoPlateButon, decalPanel, true);
    for (engine::Button* other : {panels.ColerButon.get(), panels.tyerbutn.get(), panels.spoilerbutn.get()}) {
        ui::BindSetActive(*other, decalPanel, false);
        ui::BindAction(*other, [m = engine::Ref<PayercusmaizationMangment>(&manager)] {
            if (m) m->decalsPosition = false;
        });
    }
    // The panels' flags have no decal view; the tab takes the camera there itself.
    ui::BindAction(*panels.NoPlateButon, [m = engine::Ref<PayercusmaizationMangment>(&manager)] {
        if (!m) return;
        m->colorPosition = m->tyrePosition = m->spoilerPosition = m->defultPosition = false;
        m->decalsPosition = true;
    });

    manager.successfullyPurchased =
        &PurchaseMessage(s, screen, "Purchased", "<b>Purchased!</b> It is yours on this car.", palette::kAccent);
    manager.insufficentCash = &PurchaseMessage(s, screen, "NotEnoughCoins",
                                               "<b>Not enough coins:</b> every part costs 1000.", palette::kDanger);
    WireGarage(s, garage, decalPanel);
}

}  // namespace content::menu
