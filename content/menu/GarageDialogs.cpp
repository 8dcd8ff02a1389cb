/*
 * Builds the garage's modal windows and wires their buttons to operations looked up by component
 * and method name. MakeModal returns the inner window; its parent is the modal's root, and that
 * root is what gets shown and hidden. The coin, success and promotion roots are handed to
 * PlayerSelection_KT and closed through its operations, while the purchase and profile modals are
 * opened and closed by direct button bindings. BuildPurchaseDialog reads a button that the details
 * panel stores, so it has to run after that panel is built.
 */
#include <array>
#include <string>
#include <vector>

#include "content/menu/GarageScreens.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/PurchaseQuestion.h"
#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/Displaytext.h"
#include "game/frontend/PlayerSelection_KT.h"

namespace content::menu {
namespace {

namespace palette = ui::palette;

constexpr int kNotEnoughCoinsReward = 16;  // Data_KT.AdType: +500 coins, then OffNoCash

// Avatars are badges of the sprite glyphs, each in its own colour.
struct Avatar {
    const char* sprite;
    engine::Color color;
};
// The array order becomes the order of Displaytext's Avtar list. Entry 0 is the badge left active
// at the start and also gives the Chosen picture its first sprite, so putting another entry first
// changes both.
constexpr std::array<Avatar, 5> kAvatars = {{
    {"avatar_star", {1.0f, 0.72f, 0.15f, 1}},
    {"avatar_car", {0.15f, 0.46f, 0.95f, 1}},
    {"avatar_check", {0.18f, 0.65f, 0.32f, 1}},
    {"avatar_coin", {0.95f, 0.55f, 0.15f, 1}},
    {"avatar_lock", {0.90f, 0.24f, 0.24f, 1}},
}};

}  // namespace

// Needs garage.unlockPlayerButton to be set already. If it is null or carries no Button, the modal
// is still built but nothing here opens it.
void BuildPurchaseDialog(engine::World& world, engine::Transform& canvas, PlayerSelection_KT& garage,
                         const std::vector<std::string>& carNames) {
    engine::GameObject& target = garage.gameObject();
    engine::Transform& window = ui::MakeModal(world, "ConfirmBuy", canvas, {620, 340}, "Buy this car?");
    engine::GameObject& modal = window.parent()->gameObject();
    // The component gets the car names and pointers to the two labels. Both labels start empty, so
    // their wording is not decided here.
    auto& question = *window.gameObject().AddComponent<PurchaseQuestion>();
    question.names = carNames;
    question.question =
        &ui::MakeText(world, "Question", window, ui::At({0.5f, 0.5f}, {0, 40}, {560, 50}), "", 28, palette::kInk);
    question.balance =
        &ui::MakeText(world, "Balance", window, ui::At({0.5f, 0.5f}, {0, -12}, {560, 40}), "", 24, palette::kAccent);
    engine::Button& yes =
        ui::MakeButton(world, "Yes", window, ui::At({0.5f, 0}, {-140, 36}, {250, 64}), "BUY", palette::kGo);
    // YES hides the question as well as buying. This modal is built after NotCash and Success on
    // the same canvas and so draws above them; left open, it would cover either one when the
    // purchase brings it up.
    ui::BindSetActive(yes, modal, false);
    ui::BindCall(yes, target, "PlayerSelection_KT", "UnlockSelectedDog");
    engine::Button& no =
        ui::MakeButton(world, "No", window, ui::At({0.5f, 0}, {140, 36}, {250, 64}), "CANCEL", palette::kQuiet);
    ui::BindSetActive(no, modal, false);
    // Cancel is tied to the CANCEL button and not to BUY, so backing out of the question cannot
    // spend coins.
    SetModalCancel(window, no);
    // The buy button asks first.
    if (auto* buy = garage.unlockPlayerButton ? garage.unlockPlayerButton->GetComponent<engine::Button>() : nullptr)
        ui::BindSetActive(*buy, modal, true);
}

// The garage object must carry both PlayerSelection_KT and IapPanel, because the buttons below
// name operations of each on that one object.
void BuildGarageDialogs(engine::World& world, engine::Transform& canvas, PlayerSelection_KT& garage) {
    engine::GameObject& target = garage.gameObject();

    engine::Transform& noCash = ui::MakeModal(world, "NotCash", canvas, {620, 360}, "Not enough coins");
    // The root is stored, not the window, so that one active flag covers the whole modal.
    garage.notCash = &noCash.parent()->gameObject();
    ui::MakeText(world, "Message", noCash, ui::At({0.5f, 0.5f}, {0, 40}, {540, 60}), "Watch an advert for 500 coins?",
                 26, palette::kInk);
    garage.coinText2 =
        &ui::MakeText(world, "Balance", noCash, ui::At({0.5f, 0.5f}, {0, -10}, {300, 40}), "$0", 26, palette::kAccent);
    engine::Button& watch = ui::MakeButton(world, "Watch", noCash, ui::At({0.5f, 0}, {-140, 36}, {250, 64}),
                                           "WATCH AD +500", palette::kGo, 24);
    // The reward kind travels as the bound argument: this button passes 16, while the garage's
    // test drive button calls the same operation with 5.
    ui::BindCall(watch, target, "IapPanel", "ShowRewardedAd", kNotEnoughCoinsReward);
    // WATCH AD has no binding that hides the window, so pressing it leaves the offer up. CLOSE and
    // the cancel action both go through OffNoCash.
    engine::Button& closeNoCash =
        ui::MakeButton(world, "Close", noCash, ui::At({0.5f, 0}, {140, 36}, {250, 64}), "CLOSE", palette::kQuiet);
    ui::BindCall(closeNoCash, target, "PlayerSelection_KT", "OffNoCash");
    SetModalCancel(noCash, closeNoCash);

    engine::Transform& success = ui::MakeModal(world, "Success", canvas, {560, 300}, "Car unlocked!");
    garage.successPannel = &success.parent()->gameObject();
    ui::MakeText(world, "Message", success, ui::At({0.5f, 0.5f}, {0, 10}, {500, 60}), "It is yours to drive.", 26,
                 palette::kInk);
    engine::Button& great =
        ui::MakeButton(world, "OK", success, ui::At({0.5f, 0}, {0, 32}, {240, 64}), "GREAT", palette::kGo);
    ui::BindCall(great, target, "PlayerSelection_KT", "Offsuccess");
    SetModalCancel(success, great);

    // What the promotion panel says is the scene's; here it points at the store.
    engine::Transform& remote = ui::MakeModal(world, "RemotePanel", canvas, {600, 320}, "More cars coming");
    garage.REmotepanel = &remote.parent()->gameObject();
    ui::MakeText(world, "Message", remote, ui::At({0.5f, 0.5f}, {0, 10}, {540, 60}),
                 "New patrol cars arrive with the next update.", 24, palette::kInk);
    engine::Button& closeRemote =
        ui::MakeButton(world, "Close", remote, ui::At({0.5f, 0}, {0, 32}, {240, 64}), "CLOSE", palette::kQuiet);
    ui::BindCall(closeRemote, target, "PlayerSelection_KT", "OFFremodepanel");
    SetModalCancel(remote, closeRemote);
}

// openButton must already carry a Button, since it is dereferenced without a check. The panel
// needs nothing from PlayerSelection_KT: its state is kept by the Displaytext on its own window.
void BuildProfilePanel(engine::World& world, engine::Transform& canvas, engine::GameObject& openButton) {
    engine::Transform& window = ui::MakeModal(world, "Profile", canvas, {680, 460}, "Your profile");
    engine::GameObject& modal = window.parent()->gameObject();
    ui::BindSetActive(*openButton.GetComponent<engine::Button>(), modal, true);
    auto& profile = *window.gameObject().AddComponent<Displaytext>();

    profile.Obj_Text =
        &ui::MakeText(world, "Shown", window, ui::At({0.5f, 1}, {0, -76}, {560, 40}), "", 26, palette::kInk);
    ui::MakeText(world, "NameCaption", window, ui::At({0.5f, 1}, {-70, -120}, {400, 28}), "Patrol name", 20,
                 palette::kQuiet, engine::TextAlignment::MiddleLeft);
    engine::GameObject& field =
        ui::MakePanel(world, "Name", window, ui::At({0.5f, 1}, {-70, -150}, {400, 56}), palette::kPanel);
    auto& input = *field.AddComponent<engine::InputField>();
    input.SetCharacterLimit(16);
    profile.Display = &input;
    // SAVE is the one button bound to create. The text field is reached through profile.Display,
    // so the binding passes no argument.
    ui::BindCall(
        ui::MakeButton(world, "Create", window, ui::At({0.5f, 1}, {210, -150}, {140, 56}), "SAVE", palette::kGo),
        window.gameObject(), "Displaytext", "create");

    engine::RectTransform& avatars =
        ui::MakeRect(world, "Avatars", window, ui::At({0.5f, 0.5f}, {-100, -60}, {140, 140}));
    // The badges all fill the same square, so just one may be active at a time or they would be
    // drawn over each other. Avtar receives them in array order, with index 0 showing.
    for (size_t i = 0; i < kAvatars.size(); ++i) {
        engine::Image& badge = ui::MakeIcon(world, "Avatar" + std::to_string(i), avatars.transform(), ui::Fill(),
                                            kAvatars[i].sprite, kAvatars[i].color);
        badge.gameObject().SetActive(i == 0);
        profile.Avtar.emplace_back(&badge.gameObject());
    }
    ui::MakeText(world, "ChosenCaption", window, ui::At({0.5f, 0.5f}, {160, 20}, {200, 28}), "Chosen", 20,
                 palette::kQuiet);
    // The chosen avatar, as the profile shows it elsewhere.
    profile.Avtarimage = &ui::MakeIcon(world, "Chosen", window, ui::At({0.5f, 0.5f}, {160, -70}, {100, 100}),
                                       kAvatars[0].sprite, palette::kInk);
    engine::Button& back =
        ui::MakeButton(world, "Back", window, ui::At({0.5f, 0.5f}, {-220, -60}, {64, 100}), "", palette::kButton);
    back.GetComponent<engine::Image>()->SetSprite("arrow_left");
    engine::Button& next =
        ui::MakeButton(world, "Next", window, ui::At({0.5f, 0.5f}, {20, -60}, {64, 100}), "", palette::kButton);
    next.GetComponent<engine::Image>()->SetSprite("arrow_right");
    ui::BindCall(back, window.gameObject(), "Displaytext", "OnBackPressed");
    ui::BindCall(next, window.gameObject(), "Displaytext", "OnNextPressed");
    back.gameObject().SetActive(false);  // the first avatar has none before it
    profile.backBtn = &back.gameObject();
    profile.nextBtn = &next.gameObject();

    // DONE only hides the modal and calls nothing on Displaytext, so a name typed without pressing
    // SAVE is not handed to create by closing.
    engine::Button& close =
        ui::MakeButton(world, "Close", window, ui::At({0.5f, 0}, {0, 28}, {240, 60}), "DONE", palette::kQuiet);
    ui::BindSetActive(close, modal, false);
    SetModalCancel(window, close);
}

}  // namespace content::menu
