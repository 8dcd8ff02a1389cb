/*
 * Builds the garage screen around one PlayerSelection_KT, which is created first and then filled
 * in by each helper. The helpers make the controls, store pointers to them in that component and
 * bind their presses to its operations by name. Car objects, prices and stats go into parallel
 * lists, so one index means the same car in each. Order matters: the garage panel comes first on
 * its canvas so that dialogs draw above it, and the details panel must store the buy button before
 * the purchase dialog looks for it.
 */
#include <string>

#include "content/garage/ShownCarName.h"
#include "content/menu/GarageScreens.h"
#include "content/menu/MenuPanels.h"
#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/IapPanel.h"
#include "game/effects/DeactivateByTime.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "game/frontend/filled.h"
#include "platform/sceneloader/SceneLoaderBuilder.h"

namespace content::menu {
namespace {

namespace palette = ui::palette;

constexpr int kTestDriveReward = 5;  // Data_KT.AdType: PlayerSelection_KT.TestDrive
constexpr float kFakeLoadingSeconds = 1;

// What one garage screen's builders share.
struct Garage {
    engine::World& world;
    engine::GameObject& selectionObject;  // PlayerSelection_KT and IapPanel
    PlayerSelection_KT& selection;
};

// Returns the button it was given, so a caller can bind it and store its address in one
// expression.
engine::Button& Bind(const Garage& g, engine::Button& button, const char* operation) {
    ui::BindCall(button, g.selectionObject, "PlayerSelection_KT", operation);
    return button;
}

// Returns just the balance text, because that is the part which changes. The widths fill a 200
// wide chip: the icon covers 4 to 44, and the text starts at 52 and runs 148 to reach 200.
engine::Text& CoinLabel(engine::World& world, engine::Transform& parent, const ui::Place& place) {
    engine::RectTransform& chip = ui::MakeRect(world, "Coins", parent, place);
    ui::MakeIcon(world, "Icon", chip.transform(), ui::At({0, 0.5f}, {4, 0}, {40, 40}), "coin", palette::kAccent);
    return ui::MakeText(world, "Balance", chip.transform(), ui::At({0, 0.5f}, {52, 0}, {148, 48}), "$0", 30,
                        palette::kInk, engine::TextAlignment::MiddleLeft);
}

void BuildTopBar(const Garage& g, engine::Transform& garage, engine::Transform& canvas) {
    engine::GameObject& bar = ui::MakePanel(g.world, "TopBar", garage, ui::TopBand(72), palette::kPanel);
    engine::Transform& t = bar.transform();
    // Leaving the garage closes its panel too: the menu's canvas does not cover it.
    engine::Button& back =
        ui::MakeButton(g.world, "Back", t, ui::At({0, 0.5f}, {24, 0}, {160, 56}), "BACK", palette::kQuiet);
    Bind(g, back, "BackToMainCanvas");
    ui::BindSetActive(back, garage.gameObject(), false);
    // The cancel action uses the same Back button, so it gets both of its bindings: the return to
    // the menu and the hiding of this panel.
    SetCancel(garage.gameObject(), back);
    // Beside the balance: the banner advert takes the middle of the bar.
    ui::MakeText(g.world, "Title", t, ui::At({1, 0.5f}, {-240, 0}, {240, 56}), "<b>GARAGE</b>", 36, palette::kInk,
                 engine::TextAlignment::MiddleRight);
    g.selection.coinText = &CoinLabel(g.world, t, ui::At({1, 0.5f}, {-24, 0}, {200, 48}));
    engine::Button& profile =
        ui::MakeButton(g.world, "Profile", t, ui::At({0, 0.5f}, {200, 0}, {160, 56}), "PROFILE", palette::kButton);
    // The profile modal goes on the canvas, beside the garage panel and not inside it. The arrows
    // and details are added to the garage panel later, and would draw over a modal that was its
    // child.
    BuildProfilePanel(g.world, canvas, profile.gameObject());
}

void BuildArrows(const Garage& g, engine::Transform& garage) {
    // Either side of the car, which stands left of the details panel.
    engine::Button& previous =
        ui::MakeButton(g.world, "Previous", garage, ui::At({0, 0.5f}, {64, -20}, {80, 120}), "", palette::kButton);
    previous.GetComponent<engine::Image>()->SetSprite("arrow_left");
    // The offset clears the details panel. That panel is 416 wide and ends 24 from the right edge,
    // so it starts at -440; the arrow's right edge at -456 leaves a gap of 16. Widening the panel
    // means moving this arrow.
    engine::Button& next =
        ui::MakeButton(g.world, "Next", garage, ui::At({1, 0.5f}, {-456, -20}, {80, 120}), "", palette::kButton);
    next.GetComponent<engine::Image>()->SetSprite("arrow_right");
    g.selection.backBtn = &Bind(g, previous, "OnBackPressed");
    g.selection.nextBtn = &Bind(g, next, "OnNextPressed");
}

void BuildStats(const Garage& g, engine::Transform& info, const garage::PoliceCarCatalogue& catalogue) {
    engine::RectTransform& stats = ui::MakeRect(g.world, "Stats", info, ui::At({0.5f, 1}, {0, -182}, {380, 176}));
    for (size_t i = 0; i < garage::kStatCount; ++i) {
        // Rows are 40 high and 44 apart. Stat0 starts at 0 and Stat3 at -132, ending at -172,
        // which just fits the 176 high box; one more row would run out of it.
        const float top = -static_cast<float>(i) * 44;
        engine::RectTransform& row = ui::MakeRect(g.world, "Stat" + std::to_string(i), stats.transform(),
                                                  ui::At({0.5f, 1}, {0, top}, {380, 40}));
        ui::MakeText(g.world, "Label", row.transform(), ui::At({0, 0.5f}, {16, 0}, {154, 36}), catalogue.statLabels[i],
                     20, palette::kInk, engine::TextAlignment::MiddleLeft);
        // MakeFillBar returns the inner fill image, so the filled component is put on its parent.
        // Bars are added in stat order, the order in which SpecificationValue gets each car's
        // stats, so an index means the same stat in both.
        engine::Image& fill =
            ui::MakeFillBar(g.world, "Bar", row.transform(), ui::At({1, 0.5f}, {-16, 0}, {190, 20}), palette::kAccent);
        // The bar grows from the fill image, its first child.
        g.selection.sp_bar.emplace_back(fill.transform().parent()->gameObject().AddComponent<filled>());
    }
}

void BuildInfo(const Garage& g, engine::Transform& garage, const garage::PoliceCarCatalogue& catalogue) {
    engine::GameObject& panel =
        ui::MakePanel(g.world, "Info", garage, ui::At({1, 0.5f}, {-24, -30}, {416, 580}), palette::kPanel);
    panel.GetComponent<engine::Image>()->SetSprite("panel");
    engine::Transform& info = panel.transform();

    engine::Text& name =
        ui::MakeText(g.world, "Name", info, ui::At({0.5f, 1}, {0, -40}, {380, 56}), "", 34, palette::kInk);
    // The names are added in catalogue order, the same order as the cars, prices and stats in
    // PlayerSelection_KT.
    auto& plate = *name.gameObject().AddComponent<garage::ShownCarName>();
    plate.label = &name;
    for (const garage::PoliceCarSpec& car : catalogue.cars) plate.names.push_back(car.name);

    g.selection.lockSprite =
        &ui::MakeIcon(g.world, "Lock", info, ui::At({0, 1}, {28, -112}, {48, 48}), "lock", palette::kAccent)
             .gameObject();
    engine::GameObject& tag =
        ui::MakePanel(g.world, "PriceTag", info, ui::At({0.5f, 1}, {0, -108}, {240, 56}), palette::kPanelRaised);
    tag.GetComponent<engine::Image>()->SetRaycastTarget(false);
    ui::MakeIcon(g.world, "Coin", tag.transform(), ui::At({0, 0.5f}, {30, 0}, {36, 36}), "coin", palette::kAccent);
    g.selection.PriceText = &ui::MakeText(g.world, "Price", tag.transform(), ui::At({0.5f, 0.5f}, {20, 0}, {170, 48}),
                                          "0", 32, palette::kAccent);
    BuildStats(g, info, catalogue);

    // No press is bound here. BuildPurchaseDialog finds this button through unlockPlayerButton and
    // adds the binding that opens its question.
    engine::Button& buy =
        ui::MakeButton(g.world, "Buy", info, ui::At({0.5f, 0}, {-96, 148}, {180, 64}), "BUY", palette::kAccent);
    g.selection.unlockPlayerButton = &buy.gameObject();  // opens the purchase question
    engine::Button& testDrive = ui::MakeButton(g.world, "TestDrive", info, ui::At({0.5f, 0}, {96, 148}, {180, 64}),
                                               "TEST DRIVE", palette::kButton, 22);
    ui::BindCall(testDrive, g.selectionObject, "IapPanel", "ShowRewardedAd", kTestDriveReward);
    g.selection.TestDriveButton = &testDrive.gameObject();
    // Takes the same strip as BUY and TEST DRIVE: those two are 180 wide at -96 and 96, spanning
    // -186 to 186, which is exactly this button's 372. All three objects are handed to the
    // selection, and this one must not be visible together with the other two.
    engine::Button& customise = ui::MakeButton(g.world, "Customise", info, ui::At({0.5f, 0}, {0, 148}, {372, 64}),
                                               "CUSTOMISE", palette::kQuiet);
    g.selection.customizedButton = &Bind(g, customise, "cutmizationActive").gameObject();
    g.selection.ifCustomization = true;
    engine::Button& play =
        ui::MakeButton(g.world, "Play", info, ui::At({0.5f, 0}, {0, 48}, {372, 84}), "PLAY", palette::kGo, 40);
    g.selection.Play = &Bind(g, play, "Ps_PlayEvent");
    SetFirstSelected(garage.gameObject(), play);
}

// The two overlays live on the top canvas so they cover level selection too.
void BuildOverlays(const ScreensBuild& build, PlayerSelection_KT& selection) {
    engine::GameObject& fake =
        ui::MakePanel(build.world, "FakeLoading", build.overlays, ui::Fill(), {0.03f, 0.05f, 0.1f, 1});
    ui::MakeText(build.world, "Label", fake.transform(), ui::At({0.5f, 0.5f}, {0, 0}, {600, 80}), "Loading...", 44,
                 palette::kInk);
    // Showing FakeLoading is enough, as this timer is set to switch it off after one second.
    // AdBreak below has no timer, so code that shows it must also hide it.
    fake.AddComponent<DeactivateByTime>()->DeactivateTime = kFakeLoadingSeconds;
    fake.SetActive(false);
    selection.FakeLoading = &fake;

    engine::GameObject& adBreak = ui::MakePanel(build.world, "AdBreak", build.overlays, ui::Fill(), palette::kShade);
    ui::MakeText(build.world, "Label", adBreak.transform(), ui::At({0.5f, 0.5f}, {0, 0}, {700, 80}),
                 "Advert coming up...", 40, palette::kAccent);
    adBreak.SetActive(false);
    // BuildLevelSelectionScreen copies this pointer for its own screen, so the garage has to be
    // built before it.
    selection.AdBrakepanel = &adBreak;
}

}  // namespace

// The showroom must hold at least as many cars as the catalogue, in the same order, because both
// are read with one index and no bounds check. The returned component belongs to the
// PlayerSelection object in the world.
PlayerSelection_KT& BuildGarageScreen(const ScreensBuild& build, const garage::PoliceCarCatalogue& catalogue,
                                      const garage::Showroom& showroom) {
    engine::GameObject& object = build.world.CreateGameObject("PlayerSelection");
    auto& selection = *object.AddComponent<PlayerSelection_KT>();
    object.AddComponent<IapPanel>();
    const Garage g{build.world, object, selection};

    for (size_t i = 0; i < catalogue.cars.size(); ++i) {
        selection.selectedDogArray.emplace_back(showroom.cars[i]);
        selection.Prices.push_back(catalogue.cars[i].price);
        selection.SpecificationValue.push_back({{catalogue.cars[i].stats.begin(), catalogue.cars[i].stats.end()}});
    }
    selection.menuCanvas = &build.menuCanvas;
    selection.mainCamera = showroom.camera;
    selection.cameraDefaultPosition = showroom.cameraHome;
    selection.defaultPosition = true;

    // Order 1 puts this canvas below the level-selection canvas, which is made with 2. The garage
    // panel can therefore stay open underneath that screen.
    engine::Canvas& canvas = ui::MakeCanvas(build.world, "GarageCanvas", 1);
    engine::RectTransform& garageRect = ui::MakeRect(build.world, "Garage", canvas.transform(), ui::Fill());
    engine::Transform& garage = garageRect.transform();
    // Only the panel is hidden. The canvas stays active, so each dialog beside the panel depends
    // on its own active flag.
    garage.gameObject().SetActive(false);
    // LevelScreenBack reads this object's active flag to choose between returning to the garage
    // and to the main menu, so hiding it for another reason changes where BACK leads.
    selection.MainNextBack = &garage.gameObject();
    selection.panel = garage.gameObject().AddComponent<engine::CanvasGroup>();

    // Presses on the empty screen land here, behind every control; the
    // showroom's pivot reads the drag itself.
    engine::GameObject& drag = ui::MakePanel(build.world, "DragArea", garage, ui::Fill(), {0, 0, 0, 0});
    drag.GetComponent<engine::Image>()->SetSprite("");
    BuildTopBar(g, garage, canvas.transform());
    BuildArrows(g, garage);
    BuildInfo(g, garage, catalogue);
    BuildGarageDialogs(build.world, canvas.transform(), selection);
    std::vector<std::string> names;
    for (const garage::PoliceCarSpec& car : catalogue.cars) names.push_back(car.name);
    BuildPurchaseDialog(build.world, canvas.transform(), selection, names);
    BuildOverlays(build, selection);

    // The loader is built under this object, so LOADING switches the whole of it with one flag. It
    // is turned off once the adverts are attached.
    engine::GameObject& loading = build.world.CreateGameObject("GarageLoading");
    AddLoaderAds(sceneloader::BuildSceneLoader(build.world, &loading.transform()));
    loading.SetActive(false);
    selection.LOADING = &loading;
    return selection;
}

}  // namespace content::menu
