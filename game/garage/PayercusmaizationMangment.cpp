/*
 * Runs the garage screen on which a car's colours, tyres, spoilers and decals are previewed,
 * bought with coins and saved in Prefs. Picking an item shows it on the car at once, but it is
 * saved as the choice only if it is item 0 or already bought; otherwise the buy button appears.
 * Colours work on the car shown by PlayerSelection_KT, the other parts on
 * PlayerCustomization::instance. Buying takes the coins first, then records the item and refreshes
 * the lock marks. The section methods set view flags, and Update pulls the menu camera towards the
 * flagged view.
 */
#include "game/garage/PayercusmaizationMangment.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/cameras/CameraRotation_KT.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "game/frontend/SoundManagerCV.h"
#include "game/garage/Payercusmaizationui.h"
#include "game/garage/PlayerCustomization.h"

// Section index: lifecycle · colours · tyres, spoilers and decals · lock marks ·
// camera views · leaving the screen.

PATROL_REFLECT(PayercusmaizationMangment) {
    type.staticField("maneger", &PayercusmaizationMangment::maneger);
    type.field("UI_ColorsObj", &PayercusmaizationMangment::UI_ColorsObj);
    type.field("UI_TyresObj", &PayercusmaizationMangment::UI_TyresObj);
    type.field("UI_SpoilersObj", &PayercusmaizationMangment::UI_SpoilersObj);
    type.field("UI_DecalsObj", &PayercusmaizationMangment::UI_DecalsObj);
    type.field("Next", &PayercusmaizationMangment::Next);
    type.field("Back", &PayercusmaizationMangment::Back);
    type.field("buyColorsBtn", &PayercusmaizationMangment::buyColorsBtn);
    type.field("buyTyresBtn", &PayercusmaizationMangment::buyTyresBtn);
    type.field("buySpoilerBtn", &PayercusmaizationMangment::buySpoilerBtn);
    type.field("buyDecalsBtn", &PayercusmaizationMangment::buyDecalsBtn);
    type.field("successfullyPurchased", &PayercusmaizationMangment::successfullyPurchased);
    type.field("insufficentCash", &PayercusmaizationMangment::insufficentCash);
    type.field("Players", &PayercusmaizationMangment::Players);
    type.field("cameraColorPosition", &PayercusmaizationMangment::cameraColorPosition);
    type.field("cameraTyrePosition", &PayercusmaizationMangment::cameraTyrePosition);
    type.field("cameraSpoilerPosition", &PayercusmaizationMangment::cameraSpoilerPosition);
    type.field("cameraDecalsPosition", &PayercusmaizationMangment::cameraDecalsPosition);
    type.field("cameraDfultePosition", &PayercusmaizationMangment::cameraDfultePosition);
    type.field("colorPosition", &PayercusmaizationMangment::colorPosition);
    type.field("tyrePosition", &PayercusmaizationMangment::tyrePosition);
    type.field("spoilerPosition", &PayercusmaizationMangment::spoilerPosition);
    type.field("decalsPosition", &PayercusmaizationMangment::decalsPosition);
    type.field("defultPosition", &PayercusmaizationMangment::defultPosition);
    type.field("BodyColer", &PayercusmaizationMangment::BodyColer);
    type.field("activeColorID", &PayercusmaizationMangment::activeColorID);
    type.field("currentPlayerId", &PayercusmaizationMangment::currentPlayerId);
    type.field("currentPlayerCustomization", &PayercusmaizationMangment::currentPlayerCustomization);
    type.method("updateColor", &PayercusmaizationMangment::updateColor);
    type.method("UpdateColerNext", &PayercusmaizationMangment::UpdateColerNext);
    type.method("UpdateColerBack", &PayercusmaizationMangment::UpdateColerBack);
    type.method("buyColor", &PayercusmaizationMangment::buyColor);
    type.method("updateTyres", &PayercusmaizationMangment::updateTyres);
    type.method("updateSpoiler", &PayercusmaizationMangment::updateSpoiler);
    type.method("updateDecals", &PayercusmaizationMangment::updateDecals);
    type.method("buyTyres", &PayercusmaizationMangment::buyTyres);
    type.method("buySpoiler", &PayercusmaizationMangment::buySpoiler);
    type.method("buyDecals", &PayercusmaizationMangment::buyDecals);
    type.method("isColorPurchased", &PayercusmaizationMangment::isColorPurchased);
    type.method("isTyrePurchased", &PayercusmaizationMangment::isTyrePurchased);
    type.method("isSpoilerPurchased", &PayercusmaizationMangment::isSpoilerPurchased);
    type.method("isDecalPurchased", &PayercusmaizationMangment::isDecalPurchased);
    type.method("colors", &PayercusmaizationMangment::colors);
    type.method("tyres", &PayercusmaizationMangment::tyres);
    type.method("Spoilers", &PayercusmaizationMangment::Spoilers);
    type.method("Defult", &PayercusmaizationMangment::Defult);
    type.method("engines", &PayercusmaizationMangment::engines);
    type.method("Decals", &PayercusmaizationMangment::Decals);
    type.method("backBtn", &PayercusmaizationMangment::backBtn);
}

namespace {

using boot::SetActive;
using engine::Prefs;

// These are child positions inside an item button, so the order of a button's children matters.
// The lock is child 1 for colours and decals but child 2 for tyres and spoilers, and decals keep
// their price at child 2. Reordering the children would switch the wrong objects.
constexpr size_t kSelectionMark = 0;
constexpr size_t kColourLock = 1, kTyreLock = 2, kSpoilerLock = 2, kDecalLock = 1;
constexpr size_t kDecalPrice = 2;
// This text is separate from garage::kItemPrice, the 1000 that Pay takes; a new price has to be
// set in both places.
constexpr const char* kPriceLabel = "1000$";
constexpr const char* kSoldLabel = "sold";

void ClickSound() {
    SoundManagerCV::PlayClickSound();
}

// Child `index` of an item button, or null when the button lacks it.
engine::GameObject* ItemChild(const engine::Ref<engine::GameObject>& button, size_t index) {
    // The index is checked before GetChild: asking a button with two children for child 2 gives
    // null.
    if (!button || index >= button->transform().childCount()) return nullptr;
    return &button->transform().GetChild(index)->gameObject();
}

void SetChildActive(const engine::Ref<engine::GameObject>& button, size_t index, bool active) {
    // A button without that child is skipped, so one list can mix buttons with and without a mark.
    if (engine::GameObject* child = ItemChild(button, index)) child->SetActive(active);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

PlayerSelection_KT* VehicleSelection() {
    // Logs when the selection is missing, which suits calls made on a click. HasBodyRenderers and
    // MenuCamera read the instance themselves and stay silent.
    PlayerSelection_KT* selection = PlayerSelection_KT::instance.get();
    if (!selection) engine::Debug::LogError("PayercusmaizationMangment: no vehicle selection in the scene");
    return selection;
}

}  // namespace

// --- Lifecycle ------------------------------------------------------------------------

void PayercusmaizationMangment::Awake() {
    maneger = this;
}

void PayercusmaizationMangment::Start() {
    SetActive(buyColorsBtn, false);
    SetActive(buyTyresBtn, false);
    // The four refreshes need an enabled car. If PlayerCustomization::instance is still empty they
    // change nothing, and the marks stay as the scene has them until the next refresh.
    isColorPurchased();
    isTyrePurchased();
    isSpoilerPurchased();
    isDecalPurchased();
}

PlayerCustomization* PayercusmaizationMangment::ShownCar() const {
    // The car on display, taken from the selection's CurrentPlayer. A null result has already been
    // logged, so callers can simply return.
    PlayerSelection_KT* selection = VehicleSelection();
    if (!selection) return nullptr;
    PlayerCustomization* car =
        selection->CurrentPlayer ? selection->CurrentPlayer->GetComponent<PlayerCustomization>() : nullptr;
    if (!car) engine::Debug::LogError("PayercusmaizationMangment: the shown car has no PlayerCustomization");
    return car;
}

PlayerCustomization* PayercusmaizationMangment::EnabledCar(const char* operation) const {
    // Takes the car from PlayerCustomization::instance, not from the selection as ShownCar does.
    // The operation text serves the error message alone.
    PlayerCustomization* car = PlayerCustomization::instance.get();
    if (!car)
        engine::Debug::LogError(std::string("PayercusmaizationMangment: no car with a PlayerCustomization for ") +
                                operation);
    return car;
}

bool PayercusmaizationMangment::HasBodyRenderers() const {
    const PlayerSelection_KT* selection = PlayerSelection_KT::instance.get();
    // Players is indexed by the selection's current number, so that number is checked against both
    // ends first. A false result makes updateColor, buyColor and backBtn skip painting.
    if (!selection || selection->current < 0 || selection->current >= static_cast<int>(Players.size())) return false;
    return !Players[static_cast<size_t>(selection->current)].playerMat.empty();
}

engine::Transform* PayercusmaizationMangment::MenuCamera() const {
    // Runs every frame from Update, so a missing selection or camera gives null without a log
    // entry; an error here would repeat each frame.
    const PlayerSelection_KT* selection = PlayerSelection_KT::instance.get();
    return selection && selection->mainCamera ? &selection->mainCamera->transform() : nullptr;
}

// --- Colours ----------------------------------------------------------------------------

void PayercusmaizationMangment::updateColor(int colorID) {
    PlayerCustomization* car = ShownCar();
    if (!car) return;
    // Checked before anything changes, so a refused number leaves the cursor, the buttons and the
    // saved choice as they were. With 6 colours, 0 to 5 are accepted.
    if (colorID < 0 || colorID >= static_cast<int>(car->allColors.size())) {
        engine::Debug::LogError("PayercusmaizationMangment: no colour " + std::to_string(colorID) + " for '" +
                                car->gameObject().name() + "' (" + std::to_string(car->allColors.size()) + " colours)");
        return;
    }
    // BodyColer is the cursor that the Next and Back buttons step; activeColorID, set further
    // down, is the colour buyColor pays for.
    BodyColer = colorID;
    currentPlayerCustomization = car;
    currentPlayerId = car->playerID;
    ClickSound();

    // Starts at 1 because entry 0 stands for the standard colour, which is not sold and has no
    // mark to clear.
    for (size_t i = 1; i < UI_ColorsObj.size(); ++i) SetChildActive(UI_ColorsObj[i], kSelectionMark, false);
    const std::string chosenKey = garage::ChosenKey(garage::kColourKeys, currentPlayerId);
    // Colour 0 needs no purchase: it is saved at once and the buy button is hidden.
    if (colorID != 0) {
        // The button list may be shorter than the car's colour list; a colour without a button can
        // still be chosen, it just gets no mark.
        if (static_cast<size_t>(colorID) < UI_ColorsObj.size())
            SetChildActive(UI_ColorsObj[static_cast<size_t>(colorID)], kSelectionMark, true);
        // For playerID 2 and colour 5 the key is "colorPurchased25", and the colour counts as
        // bought when the stored value is 2.
        const bool bought =
            Prefs::GetInt(garage::PurchasedKey(garage::kColourKeys, currentPlayerId, colorID)) == garage::kPurchased;
        SetActive(buyColorsBtn, !bought);
        // An unbought colour is a preview: the key keeps the earlier choice, which backBtn paints
        // again on leaving.
        if (bought) Prefs::SetInt(chosenKey, colorID);
    } else {
        SetActive(buyColorsBtn, false);
        Prefs::SetInt(chosenKey, 0);
    }
    // The preview paints the car whether or not the colour is bought.
    if (HasBodyRenderers()) car->Paint(colorID);
    activeColorID = colorID;
    ShowColourStepping(colorID);
}

// The stepping is clamped, so the buttons' state only tells the player where
// the ends are; an unusable button is drawn greyed out. Only colour 0 has
// nowhere for Next to go: past it both buttons work again, or a player who
// stepped up once could not step back down.
void PayercusmaizationMangment::ShowColourStepping(int colorID) {
    SetInteractable(Next, colorID != 0);
    SetInteractable(Back, true);
}

void PayercusmaizationMangment::UpdateColerNext() {
    ClickSound();
    // Next counts down towards colour 0 and Back counts up: from 3, Next goes to 2, and at 0 it
    // stays there.
    if (BodyColer != 0) --BodyColer;
    updateColor(BodyColer);
    // updateColor has already set this when it accepted the colour; the line also brings the two
    // numbers together when updateColor returned early.
    activeColorID = BodyColer;
}

void PayercusmaizationMangment::UpdateColerBack() {
    ClickSound();
    const PlayerCustomization* car = ShownCar();
    // With 6 colours the last index is 5, and the cursor stops there. Without a car it is 0, so a
    // cursor at 0 or above is not raised.
    const int last = car ? static_cast<int>(car->allColors.size()) - 1 : 0;
    if (BodyColer < last) ++BodyColer;
    updateColor(BodyColer);
    activeColorID = BodyColer;
}

void PayercusmaizationMangment::buyColor() {
    PlayerCustomization* car = ShownCar();
    if (!car) return;
    currentPlayerCustomization = car;
    // The purchase is recorded for the car it is made on, even before any preview.
    currentPlayerId = car->playerID;
    // Nothing has been stored yet, so too few coins leave the purchases and the choice untouched.
    if (!Pay()) return;
    // The bought colour becomes the saved choice if the car could be painted; the purchase itself
    // is recorded either way. For playerID 1 and colour 3 this writes 3 to
    // "PlayerColor1playerStats", then 2 to "colorPurchased13".
    if (HasBodyRenderers() && car->Paint(activeColorID))
        Prefs::SetInt(garage::ChosenKey(garage::kColourKeys, currentPlayerId), activeColorID);
    Prefs::SetInt(garage::PurchasedKey(garage::kColourKeys, currentPlayerId, activeColorID), garage::kPurchased);
    Purchased(buyColorsBtn);
    // Comes after the purchase key is written, since the refresh reads that key to take the lock
    // off.
    isColorPurchased();
}

// --- Tyres, spoilers and decals ------------------------------------------------------------

void PayercusmaizationMangment::SelectItem(const std::vector<engine::Ref<engine::GameObject>>& buttons, int item,
                                           bool markSelection, const engine::Ref<engine::GameObject>& buyButton,
                                           const garage::PartKeys& keys, int playerID) {
    // Clears every mark before one is set, so a single button ends up marked. Decals pass false,
    // and child 0 of their buttons is left alone.
    if (markSelection)
        for (size_t i = 1; i < buttons.size(); ++i) SetChildActive(buttons[i], kSelectionMark, false);
    const std::string chosenKey = garage::ChosenKey(keys, playerID);
    // Item 0 is the standard part: it is saved without a purchase check and there is nothing to
    // buy.
    if (item == 0) {
        SetActive(buyButton, false);
        Prefs::SetInt(chosenKey, 0);
        return;
    }
    // The sign is tested before the cast, as a negative number turned into size_t would become a
    // huge index.
    if (markSelection && item > 0 && static_cast<size_t>(item) < buttons.size())
        SetChildActive(buttons[static_cast<size_t>(item)], kSelectionMark, true);
    // Tyre set 4 of playerID 0 is looked up as "tyrePurchased04". A bought item becomes the saved
    // choice straight away; for any other the buy button appears and the old choice stays.
    const bool bought = Prefs::GetInt(garage::PurchasedKey(keys, playerID, item)) == garage::kPurchased;
    SetActive(buyButton, !bought);
    if (bought) Prefs::SetInt(chosenKey, item);
}

void PayercusmaizationMangment::updateTyres(int tyresID) {
    ClickSound();
    PlayerCustomization* car = EnabledCar("updateTyres");
    if (!car) return;
    // The car's updateTyres takes no argument, so the number has to be stored on the car before
    // the call. Spoilers and decals follow the same order.
    car->activeTyresID = tyresID;
    car->updateTyres();
    SelectItem(UI_TyresObj, tyresID, true, buyTyresBtn, garage::kTyreKeys, car->playerID);
}

void PayercusmaizationMangment::updateSpoiler(int SpoilerID) {
    ClickSound();
    PlayerCustomization* car = EnabledCar("updateSpoiler");
    if (!car) return;
    car->activeSpoilerID = SpoilerID;
    car->updateSpoilers();
    SelectItem(UI_SpoilersObj, SpoilerID, true, buySpoilerBtn, garage::kSpoilerKeys, car->playerID);
}

void PayercusmaizationMangment::updateDecals(int DecalsID) {
    PlayerCustomization* car = EnabledCar("updateDecals");
    if (!car) return;
    car->activeDecalsID = DecalsID;
    car->updateDecals();
    SelectItem(UI_DecalsObj, DecalsID, false, buyDecalsBtn, garage::kDecalKeys, car->playerID);
}

bool PayercusmaizationMangment::Pay() {
    const int coins = PrefsManager::GetCoinsValue();
    // A balance of exactly 1000 is enough and leaves 0; with 999 the insufficentCash panel opens,
    // no coins are taken, and the false result makes the caller stop.
    if (coins < garage::kItemPrice) {
        SetActive(insufficentCash, true);
        return false;
    }
    PrefsManager::SetCoinsValue(coins - garage::kItemPrice);
    return true;
}

void PayercusmaizationMangment::Purchased(const engine::Ref<engine::GameObject>& buyButton) {
    // The button stays hidden until a later pick decides again whether there is something to buy.
    SetActive(buyButton, false);
    SetActive(successfullyPurchased, true);
}

void PayercusmaizationMangment::buyTyres() {
    PlayerCustomization* car = EnabledCar("buyTyres");
    // The car is tested first, so no coins are taken when there is none to fit the tyres to.
    // buySpoiler and buyDecals depend on the same order.
    if (!car || !Pay()) return;
    // Unlike buyColor, this method writes no purchase key itself; the rest is left to the car,
    // which already knows the number from updateTyres. The lock marks are refreshed after it.
    car->buyTyres();
    Purchased(buyTyresBtn);
    isTyrePurchased();
}

void PayercusmaizationMangment::buySpoiler() {
    PlayerCustomization* car = EnabledCar("buySpoiler");
    if (!car || !Pay()) return;
    car->buySpoilers();
    Purchased(buySpoilerBtn);
    isSpoilerPurchased();
}

void PayercusmaizationMangment::buyDecals() {
    PlayerCustomization* car = EnabledCar("buyDecals");
    if (!car || !Pay()) return;
    car->buyDecals();
    Purchased(buyDecalsBtn);
    isDecalPurchased();
}

// --- Lock marks ------------------------------------------------------------------------------

void PayercusmaizationMangment::RefreshLocks(const std::vector<engine::Ref<engine::GameObject>>& buttons,
                                             size_t lockChild, const garage::PartKeys& keys, bool priceLabels) {
    const PlayerCustomization* car = PlayerCustomization::instance.get();
    if (!car) return;  // no car enabled yet: nothing to mark
    // The position in the list is also the item number in the key, so the buttons must stand in
    // item order. Entry 0 is skipped, as it is not sold.
    for (size_t i = 1; i < buttons.size(); ++i) {
        const bool bought =
            Prefs::GetInt(garage::PurchasedKey(keys, car->playerID, static_cast<int>(i))) == garage::kPurchased;
        SetChildActive(buttons[i], lockChild, !bought);
        if (!priceLabels) continue;
        // Reached for decals alone: the Text is searched below child 2 and reads "sold" or
        // "1000$". A button without that child or text keeps its lock mark and is otherwise left
        // as it is.
        engine::GameObject* holder = ItemChild(buttons[i], kDecalPrice);
        if (auto* price = holder ? holder->GetComponentInChildren<engine::Text>(true) : nullptr)
            price->SetText(bought ? kSoldLabel : kPriceLabel);
    }
}

void PayercusmaizationMangment::isColorPurchased() {
    // Returns no answer in spite of the name: it redraws the locks on the buttons. The same goes
    // for its three counterparts below.
    RefreshLocks(UI_ColorsObj, kColourLock, garage::kColourKeys, false);
}

void PayercusmaizationMangment::isTyrePurchased() {
    RefreshLocks(UI_TyresObj, kTyreLock, garage::kTyreKeys, false);
}

void PayercusmaizationMangment::isSpoilerPurchased() {
    RefreshLocks(UI_SpoilersObj, kSpoilerLock, garage::kSpoilerKeys, false);
}

void PayercusmaizationMangment::isDecalPurchased() {
    RefreshLocks(UI_DecalsObj, kDecalLock, garage::kDecalKeys, true);
}

// --- Camera views --------------------------------------------------------------------------------

void PayercusmaizationMangment::Update() {
    engine::Transform* camera = MenuCamera();
    if (!camera) return;
    // Scaled by the time scale as well as the frame time, so the camera stands still while the
    // game is paused at scale 0.
    const float pull = engine::Time::deltaTime() * kCameraPull * engine::Time::timeScale();
    // The flags are tested one by one, not as alternatives. With two set, both pulls apply in the
    // same frame and the camera settles between the views, which is why the section methods clear
    // other flags when they set theirs.
    if (colorPosition) PullCamera(*camera, cameraColorPosition, pull);
    if (tyrePosition) PullCamera(*camera, cameraTyrePosition, pull);
    if (spoilerPosition) PullCamera(*camera, cameraSpoilerPosition, pull);
    if (decalsPosition) PullCamera(*camera, cameraDecalsPosition, pull);
    if (defultPosition) PullCamera(*camera, cameraDfultePosition, pull);
}

void PayercusmaizationMangment::PullCamera(engine::Transform& camera, const engine::Ref<engine::Transform>& view,
                                           float pull) const {
    if (!view) return;
    // Moves the camera by a share of the remaining distance, so it slows as it nears the view:
    // with a share of 0.1, a distance of 10 becomes 9, then 8.1. The clamp keeps a long frame from
    // carrying it past the view, since a share of 1 lands exactly on it.
    const float t = engine::math::Clamp01(pull);
    camera.SetPositionAndRotation(camera.position() + (view->position() - camera.position()) * t,
                                  engine::math::Slerp(camera.rotation(), view->rotation(), t));
}

void PayercusmaizationMangment::HideBuyButtons() {
    // A buy button belongs to the item picked last in its own section, so a change of section
    // hides all four; the next pick shows the right one again.
    SetActive(buyColorsBtn, false);
    SetActive(buyTyresBtn, false);
    SetActive(buySpoilerBtn, false);
    SetActive(buyDecalsBtn, false);
}

void PayercusmaizationMangment::LockDragThroughPivot() const {
    // Goes through the shared MANGE instance alone, whereas SetMenuCameraDrag looks on the menu
    // camera first.
    if (CameraRotation_KT::MANGE) CameraRotation_KT::MANGE->isMainMenu = true;
}

void PayercusmaizationMangment::SetMenuCameraDrag(bool locked) const {
    const PlayerSelection_KT* selection = PlayerSelection_KT::instance.get();
    auto* pivot =
        selection && selection->mainCamera ? selection->mainCamera->GetComponent<CameraRotation_KT>() : nullptr;
    // Falls back to the shared instance when the selection, its camera or the component on that
    // camera is missing.
    if (!pivot) pivot = CameraRotation_KT::MANGE.get();
    if (pivot) pivot->isMainMenu = locked;
}

void PayercusmaizationMangment::colors() {
    // The flag takes effect from the next Update, which moves the camera gradually; nothing jumps
    // here.
    colorPosition = true;
    tyrePosition = spoilerPosition = decalsPosition = false;
    HideBuyButtons();
    LockDragThroughPivot();
}

void PayercusmaizationMangment::tyres() {
    tyrePosition = true;
    colorPosition = spoilerPosition = decalsPosition = false;
    HideBuyButtons();
    LockDragThroughPivot();
}

void PayercusmaizationMangment::Spoilers() {
    spoilerPosition = true;
    colorPosition = tyrePosition = decalsPosition = false;
    HideBuyButtons();
    LockDragThroughPivot();
}

void PayercusmaizationMangment::Defult() {
    // With the four section flags cleared, the default view is the one that pulls the camera.
    colorPosition = tyrePosition = spoilerPosition = decalsPosition = false;
    defultPosition = true;
    HideBuyButtons();
}

void PayercusmaizationMangment::engines() {
    colorPosition = tyrePosition = spoilerPosition = defultPosition = false;
    SetActive(buyTyresBtn, false);
    SetActive(buyColorsBtn, false);
}

void PayercusmaizationMangment::Decals() {
    StartCoroutine(DecalsView());
}

// Follows the panels' view flags; the decals view flag is left as it is. With
// several flags set, the later steps win for the views they share.
engine::Routine PayercusmaizationMangment::DecalsView() {
    // Kept as a Ref so that it can be tested again after the wait below, when the panels may be
    // gone.
    const engine::Ref<Payercusmaizationui> panels = Payercusmaizationui::INCTANCE;
    if (!panels) {
        engine::Debug::LogError("PayercusmaizationMangment: no Payercusmaizationui in the scene; the view is kept");
        co_return;
    }
    if (panels->Defultebool) {
        colorPosition = tyrePosition = spoilerPosition = false;
        defultPosition = true;
        HideBuyButtons();
        // Dragging is left free during the default view; each of the section steps below locks it
        // again.
        SetMenuCameraDrag(false);
        co_await engine::WaitForSeconds{kDefaultViewSeconds};
        if (!panels) co_return;  // the screen went while the default view held
        // The flag is cleared after the wait, so the default view is shown once per request and
        // its pull ends here, before a section view takes over.
        panels->Defultebool = false;
        defultPosition = false;
    }
    // Read after the wait, so a panel chosen while the default view held is still followed.
    if (panels->tyerbool) {
        colorPosition = spoilerPosition = defultPosition = false;
        tyrePosition = true;
        HideBuyButtons();
        SetMenuCameraDrag(true);
    }
    if (panels->spoilerbool) {
        colorPosition = tyrePosition = defultPosition = false;
        spoilerPosition = true;
        HideBuyButtons();
        SetMenuCameraDrag(true);
    }
    // Checked last, so it wins: with tyerbool set as well, the tyre step sets tyrePosition and
    // this one clears it before the next camera pull.
    if (panels->Colerboll) {
        tyrePosition = spoilerPosition = defultPosition = false;
        colorPosition = true;
        HideBuyButtons();
        SetMenuCameraDrag(true);
    }
}

// --- Leaving the screen -----------------------------------------------------------------------------

void PayercusmaizationMangment::backBtn() {
    ClickSound();
    PlayerCustomization* shown = ShownCar();
    // Prefers the car that the last colour pick or purchase was made on, and takes the shown car
    // if there was none.
    PlayerCustomization* car = currentPlayerCustomization ? currentPlayerCustomization.get() : shown;
    // The saved colour replaces any preview on the shared body material.
    if (shown && HasBodyRenderers()) {
        shown->Paint(activeColorID);
        shown->Paint(shown->SavedColor());
    }
    // The panels, the selection and the car are each tested separately, so a missing one does not
    // keep the player from getting back to the menu.
    Payercusmaizationui* panels = Payercusmaizationui::INCTANCE.get();
    if (panels) SetActive(panels->Cusmatizationcanvas, false);
    PlayerSelection_KT* selection = PlayerSelection_KT::instance.get();
    if (selection) SetActive(selection->menuCanvas, true);
    if (panels) panels->Offeverthing();
    if (selection) selection->backtoPlayerSelection.Invoke(*selection, "backtoPlayerSelection");
    // The part checks run once the menu is back, and on the car chosen above, which may differ
    // from the shown car that was repainted.
    if (car) {
        car->checkTyres();
        car->checkSpoilers();
        car->checkDecals();
    }
}
