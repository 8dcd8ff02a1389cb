// The gameplay HUD's panels: objective, pause and settings, results, offers
// and loading.

#include <array>

#include "content/gameplay/HudBuild.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPanel.h"
#include "game/boot/MoneyCounterAdd.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneLoaderAds.h"
#include "game/effects/DeactivateByTime.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/TimeController.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/damgePart.h"
#include "platform/sceneloader/SceneLoaderBuilder.h"

namespace content::gameplay {
namespace {

using engine::Value;
using engine::Vector2;
namespace palette = ui::palette;

// Rows of these buttons are placed 80 apart in a window, so the 64 height leaves 16 between
// neighbours. A taller button needs the y values of the callers spread as well.
constexpr Vector2 kButtonSize{260, 64};
constexpr float kStatementSeconds = 7;

// MakeModal hands back the inner window, while the object to show or hide is its parent. The HUD's
// panel fields are given this parent, so the backdrop and the window switch together. The window
// passed in must have a parent.
engine::GameObject& ShadeOf(engine::Transform& window) {
    return window.parent()->gameObject();
}

// Anchored to the middle of the window's bottom edge, so y counts upwards: 310 in the pause window
// is its top row and 70 its lowest.
engine::Button& WindowButton(const HudBuild& build, engine::Transform& window, const char* name, const char* label,
                             Vector2 at, const engine::Color& colour) {
    return ui::MakeButton(build.world, name, window, ui::At({0.5f, 0}, at, kButtonSize), label, colour);
}

// Makes an existing button the panel's cancel choice, so cancelling runs the same bindings as
// pressing it. The UiPanel is looked for on the shade, not the window; where there is none,
// nothing is set.
void SetCancel(engine::Transform& window, engine::Button& button) {
    if (auto* panel = ShadeOf(window).GetComponent<engine::UiPanel>()) panel->cancelButton = &button.gameObject();
}

// The top argument is a positive distance down from the window's upper edge and is negated for the
// anchor: 90 becomes y -90. The text is returned so a caller can recolour or hide it, as the fuel
// window does with its coin error.
engine::Text& Message(const HudBuild& build, engine::Transform& window, const char* name, const std::string& text,
                      float top, int size = 26) {
    return ui::MakeText(build.world, name, window, ui::At({0.5f, 1}, {0, -top}, {560, 60}), text, size, palette::kInk);
}

}  // namespace

// --- Objective ------------------------------------------------------------------------

void BuildObjectivePanel(const HudBuild& build, bool show) {
    // A plain panel rather than a modal window, so there is no shade here: the card itself is what
    // gets shown and hidden, and it needs its own UiPanel further down.
    engine::GameObject& card = ui::MakePanel(build.world, "ObjectivePanel", build.panels,
                                             ui::At({0.5f, 0.5f}, {0, 0}, {700, 230}), palette::kPanelRaised);
    card.GetComponent<engine::Image>()->SetSprite("panel");
    ui::MakeText(build.world, "Title", card.transform(), ui::At({0.5f, 1}, {0, -18}, {640, 40}), "OBJECTIVE", 28,
                 palette::kAccent);
    // Starts empty. The HUD object keeps the pointer, as the statement differs from level to level
    // and is not known to this builder.
    build.hud.ObjectiveText = &ui::MakeText(build.world, "Statement", card.transform(),
                                            ui::At({0.5f, 1}, {0, -66}, {660, 64}), "", 28, palette::kInk);
    engine::Button& go =
        ui::MakeButton(build.world, "Go", card.transform(), ui::At({0.5f, 0}, {0, 22}, {200, 56}), "GO!", palette::kGo);
    BindHud(build, go, "HideObjectivePannel");
    // Esc or Enter dismiss it too, and it steps aside on its own after a while.
    auto* panel = card.AddComponent<engine::UiPanel>();
    panel->modal = false;
    // Cancelling goes through GO! and so through HideObjectivePannel, which keeps one way of
    // dismissing the card by hand.
    panel->cancelButton = &go.gameObject();
    card.AddComponent<DeactivateByTime>()->DeactivateTime = kStatementSeconds;
    // With show false the card is still built and only starts inactive, so ObjectiveText and
    // ObjectivePannel point at real objects in levels without a statement too.
    card.SetActive(show);
    build.hud.ObjectivePannel = &card;
}

// --- Pause and settings ---------------------------------------------------------------------

void BuildPausePanels(const HudBuild& build) {
    UiManagerObject_CV& hud = build.hud;
    engine::Transform& pause = ui::MakeModal(build.world, "Pause", build.panels, {460, 470}, "PAUSED");
    hud.Pause = &ShadeOf(pause);
    engine::Button& resume = WindowButton(build, pause, "Resume", "RESUME", {0, 310}, palette::kGo);
    BindHud(build, resume, "Resume");
    // Cancel stands for RESUME, so leaving the pause window by key runs the HUD's Resume operation
    // instead of merely hiding the window.
    SetCancel(pause, resume);
    BindHud(build, WindowButton(build, pause, "Settings", "SETTINGS", {0, 230}, palette::kButton), "showsetting");
    BindHud(build, WindowButton(build, pause, "Restart", "RESTART", {0, 150}, palette::kButton), "Restart");
    BindHud(build, WindowButton(build, pause, "Home", "MENU", {0, 70}, palette::kQuiet), "Home");

    engine::Transform& settings = ui::MakeModal(build.world, "Settings", build.panels, {760, 520}, "SETTINGS");
    hud.Settingpanel = &ShadeOf(settings);
    // The index ties four things together: the label, the mark, the argument of SetGraphicQuality
    // and the stored quality, with 0 for HIGH, 1 for MEDIUM and 2 for LOW. Reordering one array
    // alone would tick one button and apply another's quality.
    const std::array<const char*, 3> qualities{"HIGH", "MEDIUM", "LOW"};
    const std::array<engine::Ref<engine::GameObject>*, 3> qualityMarks{&hud.HMark, &hud.MMark, &hud.lMark};
    ui::MakeText(build.world, "QualityLabel", settings, ui::At({0, 1}, {60, -130}, {180, 40}), "Graphics", 28,
                 palette::kInk, engine::TextAlignment::MiddleLeft);
    for (size_t i = 0; i < qualities.size(); ++i) {
        // The x offsets come out as 250, 400 and 550; at 136 wide the buttons keep 14 between
        // them.
        engine::Button& button = ui::MakeButton(build.world, qualities[i], settings,
                                                ui::At({0, 1}, {250 + 150 * static_cast<float>(i), -124}, {136, 52}),
                                                qualities[i], palette::kButton, 22);
        BindHud(build, button, "SetGraphicQuality", Value(static_cast<int64_t>(i)));
        engine::Image& mark = ui::MakeIcon(build.world, "Mark", button.transform(), ui::At({1, 1}, {-8, -8}, {22, 22}),
                                           "check", palette::kAccent);
        // Only the mark matching the stored quality starts visible; with 1 stored, MEDIUM is
        // ticked. A stored value outside 0 to 2 would leave all three hidden. The HUD gets every
        // mark, so the tick can be moved later.
        mark.gameObject().SetActive(static_cast<int>(i) == PrefsManager::GetGameQuality());
        *qualityMarks[i] = &mark.gameObject();
    }

    ui::MakeText(build.world, "ControlsLabel", settings, ui::At({0, 1}, {60, -214}, {180, 40}), "Controls", 28,
                 palette::kInk, engine::TextAlignment::MiddleLeft);
    // The label is empty because the arrow sprite is the button's face. ControlClick receives a
    // step, not a scheme number: -1 from this button and 1 from its counterpart on the right.
    engine::Button& previous =
        ui::MakeButton(build.world, "Previous", settings, ui::At({0, 1}, {250, -208}, {56, 52}), "", palette::kInk);
    previous.GetComponent<engine::Image>()->SetSprite("arrow_left");
    BindHud(build, previous, "ControlClick", Value(int64_t{-1}));
    const std::array<const char*, 3> schemes{"Arrows", "Steering wheel", "Tilt"};
    const std::array<engine::Ref<engine::GameObject>*, 3> schemeMarks{&hud.arrow, &hud.steering, &hud.tild};
    // The three names share one spot between the arrows, so no more than one may be active at a
    // time or they would overlap. All start hidden, and this builder does not pick the current
    // scheme; the HUD holds the pointers for that.
    for (size_t i = 0; i < schemes.size(); ++i) {
        engine::Text& mark = ui::MakeText(build.world, schemes[i], settings, ui::At({0, 1}, {316, -208}, {268, 52}),
                                          schemes[i], 28, palette::kAccent);
        mark.gameObject().SetActive(false);
        *schemeMarks[i] = &mark.gameObject();
    }
    engine::Button& next =
        ui::MakeButton(build.world, "Next", settings, ui::At({0, 1}, {594, -208}, {56, 52}), "", palette::kInk);
    next.GetComponent<engine::Image>()->SetSprite("arrow_right");
    BindHud(build, next, "ControlClick", Value(int64_t{1}));

    ui::MakeText(build.world, "VolumeLabel", settings, ui::At({0, 1}, {60, -298}, {180, 40}), "Volume", 28,
                 palette::kInk, engine::TextAlignment::MiddleLeft);
    engine::RectTransform& sliderRect =
        ui::MakeRect(build.world, "Volume", settings, ui::At({0, 1}, {250, -294}, {400, 48}));
    // Fully transparent: nothing is drawn, but the image gives the whole 400 by 48 area a surface
    // that can receive presses.
    sliderRect.gameObject().AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    auto& slider = *sliderRect.gameObject().AddComponent<engine::Slider>();
    // The stored volume is put in silently and before the listener is added, so building the panel
    // does not run SettingVolume as if the player had moved the slider.
    slider.SetValueWithoutNotify(PrefsManager::GetSound());
    // Component and operation are found by these strings, so renaming either in the HUD class
    // means changing them here too; the compiler will not notice a mismatch.
    slider.onValueChanged.AddBoundCall({&build.hudObject, "UiManagerObject_CV", "SettingVolume"});
    hud.volume_value = &slider;

    engine::Button& back = WindowButton(build, settings, "Back", "BACK", {0, 60}, palette::kButton);
    BindHud(build, back, "Offetting");
    // BACK doubles as cancel, so both ways out of the settings run the same HUD operation.
    SetCancel(settings, back);
}

// --- Results ------------------------------------------------------------------------------

namespace {

// The money counter of a result panel: the level's reward and the balance
// counted up, then the panel's buttons.
MoneyCounterAdd& Counter(const HudBuild& build, engine::Transform& window, bool fail) {
    // The counter sits on the shade, the very object the HUD switches, and not on the window
    // inside it. The isFail flag is what tells the two result panels' counters apart.
    auto* counter = ShadeOf(window).AddComponent<MoneyCounterAdd>();
    counter->isFail = fail;
    const char* labels[2] = {"REWARD", "BALANCE"};
    // Row 0 is the reward at y -130 and row 1 the balance at y -190. The number texts are pushed
    // in that order, so index 0 of rewradMoneyText must stay the reward and index 1 the balance.
    for (int i = 0; i < 2; ++i) {
        const float y = -130 - 60 * static_cast<float>(i);
        ui::MakeText(build.world, std::string(labels[i]) + "Label", window, ui::At({0.5f, 1}, {-120, y}, {220, 50}),
                     labels[i], 28, palette::kInk, engine::TextAlignment::MiddleLeft);
        ui::MakeIcon(build.world, std::string(labels[i]) + "Coin", window, ui::At({0.5f, 1}, {40, y}, {36, 36}), "coin",
                     palette::kAccent);
        counter->rewradMoneyText.push_back(&ui::MakeText(build.world, labels[i], window,
                                                         ui::At({0.5f, 1}, {150, y}, {180, 50}), "0", 34,
                                                         palette::kAccent, engine::TextAlignment::MiddleLeft));
    }
    // An empty holder as large as the window, so buttons placed in it can be anchored as if they
    // were in the window itself. It starts hidden and goes to the counter, which can then reveal
    // the whole set at once. The caller fills it afterwards.
    engine::RectTransform& buttons = ui::MakeRect(build.world, "Buttons", window, ui::Fill());
    buttons.gameObject().SetActive(false);
    counter->AllButton = &buttons.gameObject();
    return *counter;
}

}  // namespace

void BuildResultPanels(const HudBuild& build, TimeController& timer) {
    UiManagerObject_CV& hud = build.hud;
    engine::Transform& complete = ui::MakeModal(build.world, "Complete", build.panels, {700, 500}, "LEVEL COMPLETE");
    hud.Complete = &ShadeOf(complete);
    MoneyCounterAdd& completeCounter = Counter(build, complete, false);
    // The row is built hidden and handed to the counter as one object. Its icons stand at x -80, 0
    // and 80, which leaves 24 between stars 56 wide.
    engine::Transform& stars =
        ui::MakeRect(build.world, "Stars", complete, ui::At({0.5f, 1}, {0, -250}, {300, 60})).transform();
    for (int i = 0; i < 3; ++i)
        ui::MakeIcon(build.world, "Star", stars, ui::At({0.5f, 0.5f}, {-80 + 80 * static_cast<float>(i), 0}, {56, 56}),
                     "star", palette::kAccent);
    stars.gameObject().SetActive(false);
    completeCounter.startsObj = &stars.gameObject();
    // Buttons must hang under AllButton, not under the window: one added straight to the window
    // would be visible before the counter reveals the others.
    engine::Transform& completeButtons = completeCounter.AllButton->transform();
    BindHud(build,
            ui::MakeButton(build.world, "Next", completeButtons, ui::At({0.5f, 0}, {220, 50}, {200, 64}), "NEXT",
                           palette::kGo),
            "Next");
    BindHud(build,
            ui::MakeButton(build.world, "Restart", completeButtons, ui::At({0.5f, 0}, {0, 50}, {200, 64}), "REPLAY",
                           palette::kButton),
            "Restart");
    BindHud(build,
            ui::MakeButton(build.world, "Home", completeButtons, ui::At({0.5f, 0}, {-220, 50}, {200, 64}), "MENU",
                           palette::kQuiet),
            "Home");
    engine::Button& twice =
        ui::MakeButton(build.world, "DoubleReward", completeButtons, ui::At({0.5f, 0}, {0, 130}, {320, 56}),
                       "DOUBLE REWARD (AD)", palette::kAccent, 22);
    // The number tells RequestReward which offer is asking. This panel sends 3, the fuel refill 4,
    // the repair 25 and the coin offer 0, so each has to stay distinct and match what the HUD
    // expects.
    BindHud(build, twice, "RequestReward", Value(int64_t{3}));
    // The counter also gets this button by itself, so it can be switched apart from the row it
    // belongs to.
    completeCounter.DoubleRewardBtn = &twice.gameObject();

    engine::Transform& fail = ui::MakeModal(build.world, "Fail", build.panels, {700, 460}, "MISSION FAILED");
    hud.Fail = &ShadeOf(fail);
    // This counter is given no stars and no double reward button. Code that uses startsObj or
    // DoubleRewardBtn has to allow for both being unset when isFail is true.
    MoneyCounterAdd& failCounter = Counter(build, fail, true);
    // An empty, hidden line between the title and the reward row. It belongs to the timer rather
    // than the HUD, so a failure for another reason can leave it out of sight.
    engine::Text& timeUp =
        ui::MakeText(build.world, "TimeUp", fail, ui::At({0.5f, 1}, {0, -84}, {560, 36}), "", 26, palette::kDanger);
    timeUp.gameObject().SetActive(false);
    timer.TimeUptext = &timeUp;
    engine::Transform& failButtons = failCounter.AllButton->transform();
    BindHud(build,
            ui::MakeButton(build.world, "Restart", failButtons, ui::At({0.5f, 0}, {120, 50}, {220, 64}), "RETRY",
                           palette::kGo),
            "Restart");
    BindHud(build,
            ui::MakeButton(build.world, "Home", failButtons, ui::At({0.5f, 0}, {-120, 50}, {220, 64}), "MENU",
                           palette::kQuiet),
            "Home");
}

// --- Offers and messages -----------------------------------------------------------------------

void BuildOfferPanels(const HudBuild& build) {
    UiManagerObject_CV& hud = build.hud;
    engine::World& world = build.world;

    engine::Transform& fuel = ui::MakeModal(world, "OutOfFuel", build.panels, {620, 420}, "OUT OF FUEL");
    hud.OutOfFuel = &ShadeOf(fuel);
    Message(build, fuel, "Text", "Your tank is empty.", 90);
    // The price is only text here. Whatever FillFuelTank charges has to be kept equal to it by
    // hand.
    BindHud(build, WindowButton(build, fuel, "Refill", "REFILL: 1000 COINS", {0, 210}, palette::kButton),
            "FillFuelTank");
    BindHud(build, WindowButton(build, fuel, "Video", "FREE REFILL (AD)", {0, 130}, palette::kGo), "RequestReward",
            Value(int64_t{4}));
    // Lies hidden under the message until the HUD shows it through its error field; it is a line
    // inside this window, separate from the NoCash window used with repairs.
    engine::Text& error = Message(build, fuel, "NotEnough", "Not enough coins", 150, 24);
    error.SetColor(palette::kDanger);
    error.gameObject().SetActive(false);
    hud.error = &error.gameObject();
    engine::Button& fuelClose = WindowButton(build, fuel, "Close", "CLOSE", {0, 50}, palette::kQuiet);
    // Closing just deactivates the shade, with no HUD operation involved, so anything that should
    // happen on closing needs a binding of its own.
    ui::BindSetActive(fuelClose, ShadeOf(fuel), false);
    SetCancel(fuel, fuelClose);

    // The HUD's Damgeui, and the repaiirebutton in it with its Button component, must exist before
    // this function runs: both are used here without being created.
    damgePart& damage = *hud.Damgeui;
    engine::Transform& repair = ui::MakeModal(world, "Repair", build.panels, {620, 420}, "REPAIR");
    damage.repairepenel = &ShadeOf(repair);
    Message(build, repair, "Text", "Fix your car and get back on patrol.", 90);
    BindHud(build, WindowButton(build, repair, "Video", "FREE REPAIR (AD)", {0, 210}, palette::kGo), "RequestReward",
            Value(int64_t{25}));
    // Paying with coins is the level manager's operation, while the free repair above goes through
    // the HUD like the other adverts.
    BindManager(build, WindowButton(build, repair, "Coins", "REPAIR: 1200 COINS", {0, 130}, palette::kButton),
                "RepairNowcoin");
    engine::Button& repairClose = WindowButton(build, repair, "Close", "CLOSE", {0, 50}, palette::kQuiet);
    ui::BindSetActive(repairClose, ShadeOf(repair), false);
    SetCancel(repair, repairClose);
    // The opener lives outside the window, on the damage indicator. It can be bound only now,
    // because the binding needs the finished repair shade as its target.
    ui::BindSetActive(*damage.repaiirebutton->GetComponent<engine::Button>(), ShadeOf(repair), true);

    engine::Transform& noCash = ui::MakeModal(world, "NoCash", build.panels, {560, 300}, "NOT ENOUGH COINS");
    damage.nocashpanel = &ShadeOf(noCash);
    engine::Button& ok = WindowButton(build, noCash, "Ok", "OK", {0, 50}, palette::kButton);
    // One press does two things: the HUD's own operation runs and the window is hidden. Cancelling
    // presses the same button, so it gets both as well.
    BindHud(build, ok, "nocashpaneloff");
    ui::BindSetActive(ok, ShadeOf(noCash), false);
    SetCancel(noCash, ok);

    engine::Transform& offer = ui::MakeModal(world, "RewardedOffer", build.panels, {620, 380}, "FREE COINS");
    hud.RewardedPanel = &ShadeOf(offer);
    Message(build, offer, "Text", "Watch a short advert for 500 coins?", 100);
    engine::Button& watch = WindowButton(build, offer, "Watch", "WATCH (+500)", {0, 140}, palette::kGo);
    // Watching asks for the reward and also closes the offer, so the panel does not stay up behind
    // the advert. NO THANKS has only the second binding.
    BindHud(build, watch, "RequestReward", Value(int64_t{0}));
    BindHud(build, watch, "HideRewardedPanel");
    engine::Button& noThanks = WindowButton(build, offer, "NoThanks", "NO THANKS", {0, 60}, palette::kQuiet);
    BindHud(build, noThanks, "HideRewardedPanel");
    SetCancel(offer, noThanks);

    engine::Transform& rate = ui::MakeModal(world, "RateUs", build.panels, {620, 380}, "ENJOYING PATROL?");
    hud.RateUsPanel = &ShadeOf(rate);
    Message(build, rate, "Text", "Tap a star to rate the game.", 100);
    engine::GameObject& rateShade = ShadeOf(rate);
    engine::Ref<engine::GameObject> rateRef(&rateShade);
    // The button keeps this closure after the function has returned, so it captures the Ref by
    // value and tests it before use. Time goes back to normal speed whatever the answer, or a game
    // stopped for this panel would stay stopped. LATER passes false, which leaves the stored
    // profile value as it was.
    auto closeRate = [rateRef](bool answered) {
        if (answered) PrefsManager::SetProfileFill(1);
        if (rateRef) rateRef->SetActive(false);
        engine::Time::SetTimeScale(1);
    };
    // Its five stars answer it (RateUsHud.cpp).
    engine::Button& later = WindowButton(build, rate, "Later", "LATER", {0, 60}, palette::kQuiet);
    ui::BindAction(later, [closeRate] { closeRate(false); });
    SetCancel(rate, later);

    engine::Transform& speed = ui::MakeModal(world, "SpeedReward", build.panels, {620, 360}, "SPEED BONUS");
    hud.RewadPanel = &ShadeOf(speed);
    engine::Button& giveUp = WindowButton(build, speed, "Giveup", "CONTINUE", {0, 60}, palette::kQuiet);
    BindHud(build, giveUp, "Giveup");
    SetCancel(speed, giveUp);
    // Placed on the canvas with the indicators, not among the panels, so an open panel covers it.
    // The HUD holds the text and the box separately: one to write to, one to switch.
    engine::GameObject& slow = ui::MakePanel(world, "TooSlow", build.canvas, ui::At({0.5f, 0.5f}, {0, 140}, {420, 70}),
                                             {0.5f, 0.05f, 0.05f, 0.7f});
    hud.SpeedText = &ui::MakeText(world, "Speed", slow.transform(), ui::Fill(4), "", 28, palette::kInk);
    slow.SetActive(false);
    hud.ToslowPenel = &slow;
    engine::Image& coinEffect = ui::MakeIcon(world, "CoinEffect", build.canvas, ui::At({0.5f, 0.5f}, {0, 60}, {80, 80}),
                                             "coin", palette::kAccent);
    coinEffect.gameObject().SetActive(false);
    hud.CoinEffect = &coinEffect.gameObject();

    // No button and no cancel choice: the player cannot dismiss this notice, and only the HUD
    // switches it through AdBrakepanel.
    engine::GameObject& advert = ui::MakePanel(world, "AdvertBreak", build.panels, ui::Fill(), palette::kShade);
    ui::MakeText(world, "Text", advert.transform(), ui::Fill(), "Advert coming up...", 40, palette::kInk);
    advert.SetActive(false);
    hud.AdBrakepanel = &advert;

    // Fully opaque black, unlike the tinted shades, so nothing of the scene shows while it is
    // active.
    engine::GameObject& blank = ui::MakePanel(world, "Blank", build.panels, ui::Fill(), {0, 0, 0, 1});
    blank.SetActive(false);
    hud.blankimage = &blank;
}

// The loader is built inside a wrapper that is still active and gets its advert component there;
// the wrapper is switched off last. The HUD holds the wrapper, so showing the loading screen does
// not touch the loader's own active state.
void BuildLoading(const HudBuild& build) {
    engine::RectTransform& loading = ui::MakeRect(build.world, "Loading", build.panels, ui::Fill());
    sceneloader::SceneLoader& loader = sceneloader::BuildSceneLoader(build.world, &loading.transform());
    loader.gameObject().AddComponent<SceneLoaderAds>();
    loading.gameObject().SetActive(false);
    build.hud.Loading = &loading.gameObject();
}

}  // namespace content::gameplay
