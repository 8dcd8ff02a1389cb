/*
 * Lays out the gameplay HUD on two canvases, one for the gauges, buttons and touch controls and
 * one for the panels, and attaches the components that drive them. A HudBuild record takes the
 * world, both canvases, the HUD and the level manager to each step. Pieces that other code needs
 * are left in HudParts, in the HUD component or in the manager. Buttons reach game code by
 * component and operation name through the two Bind functions. The steps have a fixed order: the
 * side buttons need the damage component made with the gauges, and the result panels need the
 * timer made with the top bar.
 */
#include "content/gameplay/GameplayHud.h"

#include "content/gameplay/HudBuild.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/MobileControls.h"
#include "game/gameplay/PauseOnEscape.h"
#include "game/gameplay/TimeController.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/damgePart.h"
#include "platform/vehicle/MobileDrivingControls.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleDashboard.h"

namespace content::gameplay {
namespace {

using engine::Color;
using engine::Vector2;
namespace palette = ui::palette;

constexpr Color kCard{0.03f, 0.05f, 0.1f, 0.62f};
constexpr Color kHealth{0.25f, 0.85f, 0.35f, 1};
constexpr Color kFuel{1.0f, 0.62f, 0.12f, 1};
constexpr Color kNitro{0.25f, 0.75f, 1.0f, 1};
constexpr Color kWanted{1.0f, 0.25f, 0.25f, 1};
constexpr Color kControl{0.08f, 0.12f, 0.2f, 0.55f};

engine::GameObject& Card(engine::World& world, const std::string& name, engine::Transform& parent,
                         const ui::Place& place) {
    engine::GameObject& card = ui::MakePanel(world, name, parent, place, kCard);
    card.GetComponent<engine::Image>()->SetSprite("panel");
    // A card is only a backing, so it must not catch presses meant for the controls around or
    // behind it.
    card.GetComponent<engine::Image>()->SetRaycastTarget(false);
    return card;
}

// --- Top bar ------------------------------------------------------------------------

void BuildTopBar(const HudBuild& build, const HudSetup& setup, HudParts& parts) {
    engine::World& world = build.world;
    // ui::At takes an anchor, an offset and a size. The anchor {0, 1} is the top left corner, so
    // this button is 68 by 68, 20 in from the left and 20 down from the top.
    engine::Button& pause =
        ui::MakeButton(world, "PauseButton", build.canvas, ui::At({0, 1}, {20, -20}, {68, 68}), "", palette::kButton);
    ui::MakeIcon(world, "Icon", pause.transform(), ui::Fill(14), "pause", palette::kInk);
    BindHud(build, pause, "ShowPause");

    engine::GameObject& coins = Card(world, "CoinBar", build.canvas, ui::At({0, 1}, {100, -26}, {190, 56}));
    ui::MakeIcon(world, "Coin", coins.transform(), ui::At({0, 0.5f}, {12, 0}, {40, 40}), "coin", palette::kAccent);
    ui::MakeText(world, "Coins", coins.transform(), ui::At({0, 0.5f}, {62, 0}, {120, 50}), "0", 30, palette::kInk,
                 engine::TextAlignment::MiddleLeft);
    // Writes into the level manager, which must therefore exist before the HUD is built.
    setup.manager->coinBar = &coins;

    engine::GameObject& level = Card(world, "Level", build.canvas, ui::At({0, 1}, {20, -94}, {150, 34}));
    ui::MakeText(world, "LevelLabel", level.transform(), ui::Fill(2), setup.levelLabel, 22, palette::kAccent);

    // Below the strip the small banners take at any of their top anchors.
    engine::GameObject& timerCard = Card(world, "Timer", build.canvas, ui::At({0, 1}, {300, -62}, {230, 64}));
    // The timer runs on the HUD object; free roam hides only its display.
    auto* timer = build.hudObject.AddComponent<TimeController>();
    timer->TimerObject = &timerCard;
    timer->timecounterText =
        &ui::MakeText(world, "TimeText", timerCard.transform(), ui::Fill(4), "00:00.000", 38, palette::kInk);
    parts.timer = timer;
    if (setup.freeMode) timerCard.SetActive(false);

    engine::GameObject& line = Card(world, "ObjectiveLine", build.canvas, ui::At({0.5f, 1}, {0, -196}, {620, 44}));
    // Left empty here; the scene passes this text to the marker builders.
    parts.objectiveLine = &ui::MakeText(world, "Text", line.transform(), ui::Fill(4), "", 24, palette::kInk);
}

// --- Indicators ---------------------------------------------------------------------------

engine::Image& Gauge(const HudBuild& build, engine::Transform& parent, const char* name, const char* label, float top,
                     const Color& colour, float amount) {
    // The top argument is the distance below the card's upper edge. Fuel passes 44, so its label
    // covers 44 to 68 and its bar, 4 lower and 16 high, covers 48 to 64: both are centred on 56.
    ui::MakeText(build.world, std::string(name) + "Label", parent, ui::At({0, 1}, {14, -top}, {96, 24}), label, 18,
                 palette::kInk, engine::TextAlignment::MiddleLeft);
    return ui::MakeFillBar(build.world, name, parent, ui::At({0, 1}, {110, -top - 4}, {120, 16}), colour, amount);
}

void BuildIndicators(const HudBuild& build, HudParts& parts) {
    engine::World& world = build.world;
    UiManagerObject_CV& hud = build.hud;
    // The four gauge rows start 32 apart, at 12, 44, 76 and 108. The last label ends at 132 within
    // a height of 142, so a fifth row needs a taller card.
    engine::GameObject& card = Card(world, "Status", build.canvas, ui::At({0, 1}, {20, -136}, {290, 142}));
    engine::Transform& status = card.transform();

    auto* damage = card.AddComponent<damgePart>();
    // BuildSideButtons and the scene's pursuit step reach the damage component through this
    // pointer, so it has to be set before either runs.
    hud.Damgeui = damage;
    damage->baseImage = &Gauge(build, status, "Health", "HEALTH", 12, kHealth, 1);
    // Both fields point at the one health bar, so a change made through either shows on the same
    // image.
    damage->Carimage = damage->baseImage;
    damage->healthText = &ui::MakeText(world, "HealthText", status, ui::At({1, 1}, {-10, -12}, {48, 24}), "100", 18,
                                       palette::kInk, engine::TextAlignment::MiddleRight);
    hud.fuelBar = &Gauge(build, status, "Fuel", "FUEL", 44, kFuel, 1);
    hud.NosFiller = &Gauge(build, status, "Nitro", "NITRO", 76, kNitro, 1);
    damage->policestars = &Gauge(build, status, "Wanted", "WANTED", 108, kWanted, 0);
    damage->Policelight =
        &ui::MakeIcon(world, "PoliceLight", status, ui::At({1, 1}, {-16, -108}, {22, 22}), "star", kWanted)
             .gameObject();
    damage->Policelight->SetActive(false);

    engine::GameObject& speed = Card(world, "Speed", build.canvas, ui::At({0.5f, 0}, {0, 20}, {200, 104}));
    auto* dashboard = speed.AddComponent<vehicle::VehicleDashboard>();
    // The scene looks up VehicleDashboard on this very object to give it a car, so the component
    // must stay on the card and not move to a child.
    parts.dashboard = &speed;
    dashboard->speedText = &ui::MakeText(world, "SpeedValue", speed.transform(), ui::At({0.5f, 1}, {0, -6}, {190, 62}),
                                         "0", 52, palette::kInk);
    ui::MakeText(world, "SpeedUnit", speed.transform(), ui::At({0.5f, 0}, {0, 8}, {190, 26}), "km/h", 20,
                 palette::kAccent);
}

// --- Side buttons ------------------------------------------------------------------------

void BuildSideButtons(const HudBuild& build) {
    engine::World& world = build.world;
    UiManagerObject_CV& hud = build.hud;
    // The right-hand buttons start at 220, 280 and 340 below the top; with a height of 50 that
    // leaves gaps of 10.
    engine::Button& siren = ui::MakeButton(world, "Siren", build.canvas, ui::At({1, 1}, {-20, -220}, {110, 50}),
                                           "SIREN", palette::kDanger, 20);
    BindManager(build, siren, "PlaySiren");
    engine::Button& reset = ui::MakeButton(world, "Respawn", build.canvas, ui::At({1, 1}, {-20, -280}, {110, 50}),
                                           "RESET", palette::kQuiet, 20);
    BindManager(build, reset, "Respawn");
    engine::Button& drift = ui::MakeButton(world, "Drift", build.canvas, ui::At({1, 1}, {-20, -340}, {110, 50}),
                                           "DRIFT", palette::kQuiet, 20);
    BindHud(build, drift, "changeConrole");
    // Shares a row with GetNitro: this button spans 20 to 160 and the other 170 to 310. The row
    // lies below the status card, which ends at 136 + 142 = 278.
    engine::Button& repair = ui::MakeButton(world, "RepairButton", build.canvas, ui::At({0, 1}, {20, -336}, {140, 48}),
                                            "REPAIR", palette::kGo, 20);
    // Dereferences the damage component that BuildIndicators stored, so this step cannot run
    // before that one.
    hud.Damgeui->repaiirebutton = &repair.gameObject();
    repair.gameObject().SetActive(false);
    engine::Button& nitro = ui::MakeButton(world, "GetNitro", build.canvas, ui::At({0, 1}, {170, -336}, {140, 48}),
                                           "GET NITRO", palette::kButton, 20);
    // int64_t is spelled out so that the Value is built from exactly that type and not from a
    // plain int.
    BindHud(build, nitro, "RequestReward", engine::Value(int64_t{17}));
    hud.NosButton = &nitro.gameObject();
    nitro.gameObject().SetActive(false);
}

// --- Driving controls ------------------------------------------------------------------------

vehicle::DrivingButton& DriveButton(engine::World& world, const char* name, engine::Transform& parent,
                                    const ui::Place& place, const char* label, const char* sprite,
                                    vehicle::DrivingAction action) {
    // Unlike Card, this leaves the panel's raycast setting alone, because the button has to
    // receive touches.
    engine::GameObject& button = ui::MakePanel(world, name, parent, place, kControl);
    button.GetComponent<engine::Image>()->SetSprite("button");
    // A sprite takes precedence over the label. Left passes an arrow and an empty label, while Gas
    // passes a null sprite and so gets its text.
    if (sprite)
        ui::MakeIcon(world, "Icon", button.transform(), ui::Fill(22), sprite, palette::kInk);
    else
        ui::MakeText(world, "Label", button.transform(), ui::Fill(4), label, 22, palette::kInk);
    auto* drive = button.AddComponent<vehicle::DrivingButton>();
    drive->action = action;
    return *drive;
}

void BuildDrivingControls(const HudBuild& build, const HudSetup& setup, HudParts& parts) {
    engine::World& world = build.world;
    engine::RectTransform& root = ui::MakeRect(world, "DrivingControls", build.canvas, ui::Fill());
    root.gameObject().AddComponent<engine::CanvasGroup>();
    auto* driving = root.gameObject().AddComponent<vehicle::MobileDrivingControls>();
    auto* controls = root.gameObject().AddComponent<MobileControls>();
    controls->drivingControls = driving;
    // All the player cars are registered, not just the chosen one.
    for (auto* car : setup.cars) controls->cars.push_back(car);
    build.hud.controls = &root.gameObject();
    parts.controls = controls;

    // The buttons sit in a child of their own, so hiding them through controls->buttons leaves the
    // two control components on the root active.
    engine::RectTransform& buttons = ui::MakeRect(world, "Buttons", root.transform(), ui::Fill());
    controls->buttons = &buttons.gameObject();
    using vehicle::DrivingAction;
    engine::Transform& b = buttons.transform();
    DriveButton(world, "Left", b, ui::At({0, 0}, {30, 30}, {130, 130}), "", "arrow_left", DrivingAction::Left);
    DriveButton(world, "Right", b, ui::At({0, 0}, {180, 30}, {130, 130}), "", "arrow_right", DrivingAction::Right);
    // Gas covers 30 to 200 above the bottom edge and nitro starts at 220 in the same column.
    // Beside them brake covers 30 to 130 and the handbrake starts at 150, so each pair is 20
    // apart.
    DriveButton(world, "Gas", b, ui::At({1, 0}, {-20, 30}, {120, 170}), "GAS", nullptr, DrivingAction::Gas);
    DriveButton(world, "Brake", b, ui::At({1, 0}, {-160, 30}, {120, 100}), "BRAKE", nullptr, DrivingAction::Brake);
    DriveButton(world, "Handbrake", b, ui::At({1, 0}, {-160, 150}, {120, 70}), "HAND", nullptr,
                DrivingAction::Handbrake);
    DriveButton(world, "NitroButton", b, ui::At({1, 0}, {-20, 220}, {120, 80}), "NOS", nullptr, DrivingAction::Nitro);
    // The count lies in the nitro button's upper right corner: it covers heights 270 to 296 of the
    // button's 220 to 300.
    build.hud.NosCountText =
        &ui::MakeText(world, "NitroCount", b, ui::At({1, 0}, {-26, 270}, {30, 26}), "", 20, palette::kAccent);

    // The on-foot set shows while walking.
    engine::RectTransform& onFoot = ui::MakeRect(world, "OnFootControls", build.canvas, ui::Fill());
    // Hidden by zero alpha and not by deactivation, so the object stays active and raising the
    // alpha is enough to show it.
    onFoot.gameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    ui::MakeText(world, "Hint", onFoot.transform(), ui::At({0.5f, 0}, {0, 140}, {400, 30}), "WASD to walk", 20,
                 palette::kInk);
    build.hud.TpsControle = &onFoot.gameObject();
}

}  // namespace

// --- Bindings ------------------------------------------------------------------------------

void BindHud(const HudBuild& build, engine::Button& button, std::string operation,
             std::optional<engine::Value> argument) {
    // The component and operation are matched by text, so renaming an operation of
    // UiManagerObject_CV means changing the callers' strings too; the compiler will not point them
    // out.
    ui::BindCall(button, build.hudObject, "UiManagerObject_CV", std::move(operation), std::move(argument));
}

void BindManager(const HudBuild& build, engine::Button& button, std::string operation) {
    // Works like BindHud but targets the manager's object, and offers no way to send an argument.
    ui::BindCall(button, build.managerObject, "LevelManager_CV", std::move(operation));
}

HudParts BuildGameplayHud(engine::World& world, const HudSetup& setup) {
    engine::Canvas& canvas = ui::MakeCanvas(world, "HudCanvas", 2);
    auto* hud = canvas.gameObject().AddComponent<UiManagerObject_CV>();
    canvas.gameObject().AddComponent<PauseOnEscape>();
    engine::Canvas& panels = ui::MakeCanvas(world, "PanelCanvas", 6);
    // Filled by position. The two canvas transforms at the end have the same type, so swapping
    // them would still compile but would put the panels on the HUD canvas.
    const HudBuild build{
        world, canvas.gameObject(), *hud, setup.manager->gameObject(), canvas.transform(), panels.transform()};
    HudParts parts;
    parts.hud = hud;
    BuildTopBar(build, setup, parts);
    BuildIndicators(build, parts);
    BuildSideButtons(build);
    BuildDrivingControls(build, setup, parts);
    BuildObjectivePanel(build, setup.showStatement);
    BuildPausePanels(build);
    BuildResultPanels(build, *parts.timer);
    BuildOfferPanels(build);
    BuildLoading(build);
    // Read only after the panel steps, because the steps before them do not set Complete. The
    // scene attaches ModeLevelUnlock to this object in some modes.
    parts.complete = hud->Complete.get();
    return parts;
}

}  // namespace content::gameplay
