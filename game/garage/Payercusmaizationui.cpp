/*
 * Keeps the coin total on screen and turns tab presses into three matching changes: which item
 * panel is visible, which tab is highlighted and which camera view is requested. Each tab handler
 * works in the same order, panel, then highlight, then the public view flags, and ends in
 * SteerCamera, which starts the manager's Decals(). The flags must therefore be final before that
 * last call. Vehicle selection comes in through the hand-over methods at the end, which preset the
 * colour view and decide which tabs can be pressed. The spoiler tab depends on the car's
 * buttonUsed, which Update also polls while a car is selected.
 */
#include "game/garage/Payercusmaizationui.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boot/Interstitials.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "game/frontend/SoundManagerCV.h"
#include "game/garage/PayercusmaizationMangment.h"
#include "game/garage/PlayerCustomization.h"

PATROL_REFLECT(Payercusmaizationui) {
    type.staticField("INCTANCE", &Payercusmaizationui::INCTANCE);
    type.field("Cusmatizationcanvas", &Payercusmaizationui::Cusmatizationcanvas);
    type.field("cointext", &Payercusmaizationui::cointext);
    type.field("coloerpanel", &Payercusmaizationui::coloerpanel);
    type.field("tyerpanel", &Payercusmaizationui::tyerpanel);
    type.field("spoilerpanel", &Payercusmaizationui::spoilerpanel);
    type.field("ColerButon", &Payercusmaizationui::ColerButon);
    type.field("tyerbutn", &Payercusmaizationui::tyerbutn);
    type.field("spoilerbutn", &Payercusmaizationui::spoilerbutn);
    type.field("NoPlateButon", &Payercusmaizationui::NoPlateButon);
    type.field("Colerboll", &Payercusmaizationui::Colerboll);
    type.field("tyerbool", &Payercusmaizationui::tyerbool);
    type.field("spoilerbool", &Payercusmaizationui::spoilerbool);
    type.field("Defultebool", &Payercusmaizationui::Defultebool);
    type.method("oncolerpanel", &Payercusmaizationui::oncolerpanel);
    type.method("ontyerpanel", &Payercusmaizationui::ontyerpanel);
    type.method("onspolierpanel", &Payercusmaizationui::onspolierpanel);
    type.method("ontatoopanel", &Payercusmaizationui::ontatoopanel);
    type.method("onbAMPERpanel", &Payercusmaizationui::onbAMPERpanel);
    type.method("Offeverthing", &Payercusmaizationui::Offeverthing);
    type.method("menuset", &Payercusmaizationui::menuset);
    type.method("oncusnazited", &Payercusmaizationui::oncusnazited);
    type.method("onpencusmIapPanel", &Payercusmaizationui::onpencusmIapPanel);
    type.method("showInterAd", &Payercusmaizationui::showInterAd);
}

namespace {

using boot::SetActive;

}  // namespace

// --- Lifecycle ---------------------------------------------------------------------------

void Payercusmaizationui::Awake() {
    INCTANCE = this;
}

// Without a selected car, or when the current one has no PlayerCustomization, the spoiler tab
// keeps the state it last had instead of being disabled.
void Payercusmaizationui::Update() {
    ShowCoins();
    const PlayerSelection_KT* selection = PlayerSelection_KT::instance.get();
    if (!selection || !selection->iscarselled || !spoilerbutn) return;
    const auto* car =
        selection->CurrentPlayer ? selection->CurrentPlayer->GetComponent<PlayerCustomization>() : nullptr;
    if (car) spoilerbutn->SetInteractable(car->buttonUsed);
}

// Rewrites the text only when the total differs from the one last written. coinsShown_ covers the
// first write: shownCoins_ starts at 0, so a player with 0 coins would otherwise match at once and
// the text would never be set. While cointext is unset nothing is recorded, so a text assigned
// later is still filled on the next frame.
void Payercusmaizationui::ShowCoins() {
    const int coins = PrefsManager::GetCoinsValue();
    if (!cointext || (coinsShown_ && coins == shownCoins_)) return;  // no text built in a quiet frame
    cointext->SetText(std::to_string(coins));
    shownCoins_ = coins;
    coinsShown_ = true;
}

// --- Tabs ---------------------------------------------------------------------------------

void Payercusmaizationui::ShowPanel(const Tab* tab) {
    SetActive(coloerpanel, tab && *tab == Tab::Colour);
    SetActive(tyerpanel, tab && *tab == Tab::Tyres);
    SetActive(spoilerpanel, tab && *tab == Tab::Spoiler);
}

// The child count is checked first because a tab button without children has no mark to switch;
// such a tab still works, just without a highlight.
void Payercusmaizationui::SetHighlight(const engine::Ref<engine::Button>& tabButton, bool on) {
    if (!tabButton || tabButton->transform().childCount() == 0) return;
    tabButton->transform().GetChild(0)->gameObject().SetActive(on);
}

// Sets all four marks on each call, so the previous tab's mark goes out without anyone having to
// remember which tab that was.
void Payercusmaizationui::Highlight(Tab tab) {
    SetHighlight(ColerButon, tab == Tab::Colour);
    SetHighlight(tyerbutn, tab == Tab::Tyres);
    SetHighlight(spoilerbutn, tab == Tab::Spoiler);
    SetHighlight(NoPlateButon, tab == Tab::Decals);
}

// Call this after the view flags are set, as the flags say which view is wanted and this call only
// starts the manager's routine. With no manager awake, the panels and highlights have already
// changed and only the camera step is dropped, with an error.
void Payercusmaizationui::SteerCamera() {
    if (PayercusmaizationMangment* manager = PayercusmaizationMangment::maneger.get())
        manager->Decals();
    else
        engine::Debug::LogError("Payercusmaizationui: no PayercusmaizationMangment in the scene; the camera stays");
}

// ShowPanel takes a pointer so that null can mean no panel, which is why the tab is held in a
// local first.
void Payercusmaizationui::oncolerpanel() {
    const Tab tab = Tab::Colour;
    ShowPanel(&tab);
    Highlight(tab);
    // The other views are cleared before this one is set, so a switch from tyres to colour leaves
    // Colerboll as the one flag that is true.
    tyerbool = spoilerbool = Defultebool = false;
    Colerboll = true;
    SteerCamera();
}

void Payercusmaizationui::ontyerpanel() {
    const Tab tab = Tab::Tyres;
    ShowPanel(&tab);
    Highlight(tab);
    spoilerbool = Defultebool = Colerboll = false;
    tyerbool = true;
    SteerCamera();
}

void Payercusmaizationui::onspolierpanel() {
    const Tab tab = Tab::Spoiler;
    ShowPanel(&tab);
    Highlight(tab);
    tyerbool = Defultebool = Colerboll = false;
    spoilerbool = true;
    SteerCamera();
}

void Payercusmaizationui::ontatoopanel() {
    // Decals have no item panel here, so opening this tab closes whichever panel was open and
    // moves the highlight.
    ShowPanel(nullptr);
    Highlight(Tab::Decals);
    tyerbool = spoilerbool = Defultebool = Colerboll = false;
    SteerCamera();
}

void Payercusmaizationui::onbAMPERpanel() {
    ShowPanel(nullptr);
    Highlight(Tab::Colour);
    tyerbool = spoilerbool = false;
    Colerboll = true;
    SteerCamera();
}

// The default flag makes the manager hold the whole-car view for a second.
void Payercusmaizationui::Offeverthing() {
    ShowPanel(nullptr);
    SetHighlight(spoilerbutn, false);
    SetHighlight(tyerbutn, false);
    SetHighlight(NoPlateButon, false);
    tyerbool = spoilerbool = Colerboll = false;
    Defultebool = true;
    SteerCamera();
}

// When the menu starts nothing steers the camera.
void Payercusmaizationui::menuset() {
    ShowPanel(nullptr);
    Highlight(Tab::Colour);
    tyerbool = spoilerbool = Colerboll = Defultebool = false;
    SteerCamera();
}

// --- Opening -------------------------------------------------------------------------------

void Payercusmaizationui::oncusnazited() {
    // The canvas is activated before the colour tab is opened, so panels, highlight and camera
    // change on a screen that is already showing. Going through oncolerpanel also means each
    // opening starts on colours, whatever tab was used last.
    SetActive(Cusmatizationcanvas, true);
    if (PlayerSelection_KT* selection = PlayerSelection_KT::instance.get()) SetActive(selection->menuCanvas, false);
    oncolerpanel();
}

void Payercusmaizationui::onpencusmIapPanel() {
    SoundManagerCV::PlayClickSound();
    oncusnazited();
}

void Payercusmaizationui::showInterAd() {
    boot::ShowInterstitial();
}

// --- Vehicle selection's hand-over ----------------------------------------------------------

// The screen then opens on the colour view. While the screen is closed the
// garage owns the camera and its drag, so the view is only taken once it shows.
void Payercusmaizationui::PrepareColourView() {
    tyerbool = spoilerbool = false;
    Colerboll = true;
    // activeInHierarchy is also false when a parent of the canvas is inactive, so a canvas that is
    // switched on but hidden by its parent does not take the camera. The flags above are set
    // either way; a later opening through oncusnazited sets them again and steers then.
    if (Cusmatizationcanvas && Cusmatizationcanvas->activeInHierarchy()) SteerCamera();
}

// The tyre and decal tabs open for any car, even a null one; only the spoiler tab depends on what
// the car has.
void Payercusmaizationui::EnableTabsFor(const engine::GameObject* car) {
    if (tyerbutn) tyerbutn->SetInteractable(true);
    if (NoPlateButon) NoPlateButon->SetInteractable(true);
    EnableSpoilerTabFor(car);
}

// A null car, or one without PlayerCustomization, disables the tab here, whereas Update leaves it
// alone in that case.
void Payercusmaizationui::EnableSpoilerTabFor(const engine::GameObject* car) {
    const auto* parts = car ? car->GetComponent<PlayerCustomization>() : nullptr;
    if (spoilerbutn) spoilerbutn->SetInteractable(parts && parts->buttonUsed);
}
