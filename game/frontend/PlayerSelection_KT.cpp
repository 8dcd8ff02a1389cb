/*
 * Runs the garage: browsing cars, buying or test-driving one, going on to level selection and
 * starting the gameplay scene. ShowPlayerNow is the centre of it; entering, next, back and
 * returning from the levels all go through it, and it sets the indices, buttons, stat bars and
 * stored selection together. Buying acts on ActivePlayervalue, the car it showed last. From level
 * selection, SetLevelValue calls LoadGamePlay, which starts the load and schedules the
 * interstitial. Coins, ownership and selection live in PrefsManager, so the menu and the garage
 * agree without calling each other.
 */
#include "game/frontend/PlayerSelection_KT.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/boot/CustomisationPanels.h"
#include "game/boot/Interstitials.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/cameras/CameraRotation_KT.h"
#include "game/frontend/SoundManagerCV.h"
#include "game/frontend/filled.h"
#include "platform/sceneloader/SceneLoader.h"

PATROL_REFLECT(PlayerSelection_KT) {
    type.staticField("instance", &PlayerSelection_KT::instance);
    type.field("selectedDogArray", &PlayerSelection_KT::selectedDogArray);
    type.field("Prices", &PlayerSelection_KT::Prices);
    type.field("SpecificationValue", &PlayerSelection_KT::SpecificationValue);
    type.field("sp_bar", &PlayerSelection_KT::sp_bar);
    type.field("selectedPlayerValue", &PlayerSelection_KT::selectedPlayerValue);
    type.field("ActivePlayervalue", &PlayerSelection_KT::ActivePlayervalue);
    type.field("current", &PlayerSelection_KT::current);
    type.field("CurrentPlayer", &PlayerSelection_KT::CurrentPlayer);
    type.field("iscarselled", &PlayerSelection_KT::iscarselled);
    type.field("nextBtn", &PlayerSelection_KT::nextBtn);
    type.field("backBtn", &PlayerSelection_KT::backBtn);
    type.field("Play", &PlayerSelection_KT::Play);
    type.field("unlockPlayerButton", &PlayerSelection_KT::unlockPlayerButton);
    type.field("TestDriveButton", &PlayerSelection_KT::TestDriveButton);
    type.field("customizedButton", &PlayerSelection_KT::customizedButton);
    type.field("lockSprite", &PlayerSelection_KT::lockSprite);
    type.field("PriceText", &PlayerSelection_KT::PriceText);
    type.field("notCash", &PlayerSelection_KT::notCash);
    type.field("successPannel", &PlayerSelection_KT::successPannel);
    type.field("menuCanvas", &PlayerSelection_KT::menuCanvas);
    type.field("levelSelectionCanvas", &PlayerSelection_KT::levelSelectionCanvas);
    type.field("LOADING", &PlayerSelection_KT::LOADING);
    type.field("FakeLoading", &PlayerSelection_KT::FakeLoading);
    type.field("MainNextBack", &PlayerSelection_KT::MainNextBack);
    type.field("panel", &PlayerSelection_KT::panel);
    type.field("REmotepanel", &PlayerSelection_KT::REmotepanel);
    type.field("AdBrakepanel", &PlayerSelection_KT::AdBrakepanel);
    type.field("coinText", &PlayerSelection_KT::coinText);
    type.field("coinText2", &PlayerSelection_KT::coinText2);
    type.field("ls_cointext", &PlayerSelection_KT::ls_cointext);
    type.field("ifCustomization", &PlayerSelection_KT::ifCustomization);
    type.field("mainCamera", &PlayerSelection_KT::mainCamera);
    type.field("cameraDefaultPosition", &PlayerSelection_KT::cameraDefaultPosition);
    type.field("defaultPosition", &PlayerSelection_KT::defaultPosition);
    type.field("startengein", &PlayerSelection_KT::startengein);
    type.field("unlockcar", &PlayerSelection_KT::unlockcar);
    type.method("RedirectToDogSelection", &PlayerSelection_KT::RedirectToDogSelection);
    type.method("OnNextPressed", &PlayerSelection_KT::OnNextPressed);
    type.method("OnBackPressed", &PlayerSelection_KT::OnBackPressed);
    type.method("ShowPlayerNow", &PlayerSelection_KT::ShowPlayerNow);
    type.method("UnlockSelectedDog", &PlayerSelection_KT::UnlockSelectedDog);
    type.method("UnlockDog", &PlayerSelection_KT::UnlockDog);
    type.method("Success_purchase", &PlayerSelection_KT::Success_purchase);
    type.method("TestDrive", &PlayerSelection_KT::TestDrive);
    type.method("OffNoCash", &PlayerSelection_KT::OffNoCash);
    type.method("Offsuccess", &PlayerSelection_KT::Offsuccess);
    type.method("Ps_PlayEvent", &PlayerSelection_KT::Ps_PlayEvent);
    type.method("GoToLevelSelect", &PlayerSelection_KT::GoToLevelSelect);
    type.method("SelectDogPlay", &PlayerSelection_KT::SelectDogPlay);
    type.method("BackFromLevelScreen", &PlayerSelection_KT::BackFromLevelScreen);
    type.method("BackToMainCanvas", &PlayerSelection_KT::BackToMainCanvas);
    type.method("SetLevelValue", &PlayerSelection_KT::SetLevelValue);
    type.method("LoadGamePlay", &PlayerSelection_KT::LoadGamePlay);
    type.method("showInterAd", &PlayerSelection_KT::showInterAd);
    type.method("ForTutorialPlay", &PlayerSelection_KT::ForTutorialPlay);
    type.method("ShowInter", &PlayerSelection_KT::ShowInter);
    type.method("showInter", &PlayerSelection_KT::showInter);
    type.method("LoadInter", &PlayerSelection_KT::LoadInter);
    type.method("onremodepanel", &PlayerSelection_KT::onremodepanel);
    type.method("OFFremodepanel", &PlayerSelection_KT::OFFremodepanel);
    type.method("offromotepanel", &PlayerSelection_KT::offromotepanel);
    type.method("startengeinsound", &PlayerSelection_KT::startengeinsound);
    type.method("offengeinsound", &PlayerSelection_KT::offengeinsound);
    type.method("cutmizationActive", &PlayerSelection_KT::cutmizationActive);
    type.method("IsOwned", &PlayerSelection_KT::IsOwned);
}

namespace {

using boot::SetActive;

constexpr const char* kGamePlayScene = "GamePlay_KT";

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void ClickSound() {
    SoundManagerCV::PlayClickSound();
}

void UnlockShowroomCamera() {
    // Tested first, so a showroom without this camera component is passed over.
    if (CameraRotation_KT::MANGE) CameraRotation_KT::MANGE->isMainMenu = false;
}

}  // namespace

// --- Lifecycle ------------------------------------------------------------------

void PlayerSelection_KT::Start() {
    // MainMenu_KT reaches the garage through this reference; until it is set, the menu's hand-over
    // only logs a line.
    instance = this;
    ShowBalance();
    engine::Time::SetTimeScale(1);
}

void PlayerSelection_KT::Update() {
    ShowBalance();
    GlideCamera();
}

void PlayerSelection_KT::ShowBalance() {
    const int balance = PrefsManager::GetCoinsValue();
    // The flag forces a write when the number alone would not: at first, when both are 0, and
    // after GoToLevelSelect has put other text into a label.
    if (balanceShown_ && balance == shownBalance_) return;  // no text built in a quiet frame
    const std::string text = "$" + std::to_string(balance);
    if (coinText) coinText->SetText(text);
    if (coinText2) coinText2->SetText(text);
    if (ls_cointext) ls_cointext->SetText(text);
    shownBalance_ = balance;
    balanceShown_ = true;
}

void PlayerSelection_KT::GlideCamera() {
    if (!defaultPosition || !mainCamera || !cameraDefaultPosition) return;
    // The share is taken per frame and grows with the time scale, so at time scale 0 the camera
    // stands still. It applies to the distance still left: with a share of 0.1, 90% remains after
    // one frame and 81% after two, so the camera slows as it arrives. The clamp keeps it from
    // overshooting the target.
    const float fraction = engine::math::Clamp01(engine::Time::timeScale() * kCameraGlidePerFrame);
    engine::Transform& camera = mainCamera->transform();
    camera.SetPositionAndRotation(engine::math::Lerp(camera.position(), cameraDefaultPosition->position(), fraction),
                                  engine::math::Slerp(camera.rotation(), cameraDefaultPosition->rotation(), fraction));
}

// --- Browsing -----------------------------------------------------------------------

bool PlayerSelection_KT::IsOwned(int val) const {
    // Vehicle 0 belongs to the player without any stored record, so there is always a car to
    // drive. For the others any state but 0 counts as owned.
    return val == 0 || PrefsManager::GetPlayerState(val) != 0;
}

int PlayerSelection_KT::StoredVehicle(int stored, const char* key) const {
    // A stored 9 with 5 cars becomes 0. With no cars at all there is nothing to fall back to, so
    // the value passes through and ShowPlayerNow reports the error.
    if (IsVehicle(stored) || carCount() == 0) return stored;
    engine::Debug::LogWarning("PlayerSelection_KT: \"" + std::string(key) + "\" names vehicle " +
                              std::to_string(stored) + ", not one of the " + std::to_string(carCount()) +
                              " cars; showing vehicle 0");
    return 0;
}

void PlayerSelection_KT::RedirectToDogSelection() {
    ClickSound();
    SetActive(FakeLoading, true);
    SetActive(menuCanvas, false);
    UnlockShowroomCamera();
    // Entry opens on the car bought last, while BackFromLevelScreen opens on the car selected
    // last. UnlockDog writes the value read here.
    const int vehicle = StoredVehicle(PrefsManager::GetLastJeepUnlock(), "UnlockLastjeep");
    ShowPlayerNow(vehicle);
    SetActive(MainNextBack, true);
    selectedPlayerValue = vehicle;
    ResetCustomisationPanels();
}

void PlayerSelection_KT::OnNextPressed() {
    ClickSound();
    // Stops at the last car instead of wrapping: with 5 cars, index 4 stays 4.
    if (selectedPlayerValue < carCount() - 1) ++selectedPlayerValue;
    current = selectedPlayerValue;
    ShowPlayerNow(selectedPlayerValue);
}

void PlayerSelection_KT::OnBackPressed() {
    ClickSound();
    // Stops at vehicle 0, the counterpart of the limit in OnNextPressed.
    if (selectedPlayerValue > 0) --selectedPlayerValue;
    ShowPlayerNow(selectedPlayerValue);
    current = selectedPlayerValue;
}

void PlayerSelection_KT::ShowPlayerNow(int val) {
    // Refused before anything is changed, so a bad index leaves the car, buttons and stored
    // selection as they were. The indexing of selectedDogArray further down relies on this check.
    if (!IsVehicle(val)) {
        engine::Debug::LogError("PlayerSelection_KT: no vehicle " + std::to_string(val) + " to show (" +
                                std::to_string(carCount()) + " cars)");
        return;
    }
    const auto index = static_cast<size_t>(val);
    current = val;
    ActivePlayervalue = val;
    if (PriceText && index < Prices.size()) PriceText->SetText(std::to_string(Prices[index]));
    // The parent of the text is switched, not the text itself, so whatever else sits on the price
    // tag disappears with it.
    engine::GameObject* priceTag =
        PriceText && PriceText->transform().parent() ? &PriceText->transform().parent()->gameObject() : nullptr;

    // This one value decides the whole layout: an owned car gets Play, a locked one gets the lock,
    // price, buy and test-drive controls. It is read anew on each showing, which also ends a test
    // drive.
    const bool owned = IsOwned(val);
    SetActive(lockSprite, !owned);
    if (priceTag) priceTag->SetActive(!owned);
    SetInteractable(Play, owned);
    SetActive(unlockPlayerButton, !owned);
    SetActive(TestDriveButton, !owned);
    iscarselled = owned;
    // ifCustomization gates the button only; the tabs on the next line are prepared for any owned
    // car.
    if (ifCustomization) SetActive(customizedButton, owned);
    if (owned) EnableCustomisationTabs(val);

    // All cars go off before one goes on, so exactly one stands in the showroom, whichever was
    // active before.
    for (const auto& car : selectedDogArray) SetActive(car, false);
    // The stored selection follows the car on show, which is how BackFromLevelScreen finds its way
    // back to it.
    PrefsManager::SetSelectedPlayerValue(val);
    CurrentPlayer = selectedDogArray[index];
    SetActive(CurrentPlayer, true);

    // A car with fewer stats than bars leaves the other bars empty.
    const std::vector<int>* stats = index < SpecificationValue.size() ? &SpecificationValue[index].Values : nullptr;
    // A car without any entry in SpecificationValue takes the same path: stats is null and each
    // bar gets 0, so no bar keeps the previous car's number.
    for (size_t i = 0; i < sp_bar.size(); ++i)
        if (sp_bar[i]) sp_bar[i]->SetEndpoint(stats && i < stats->size() ? (*stats)[i] : 0);

    // With 5 cars, index 0 allows only next, 1 to 3 allow both, and 4 allows only back.
    const bool last = val == carCount() - 1;
    SetInteractable(nextBtn, !last);
    SetInteractable(backBtn, last || val > 0);
    selectedPlayerValue = val;
}

// --- Buying and the test drive --------------------------------------------------------

void PlayerSelection_KT::UnlockSelectedDog() {
    // Prices may be shorter than the car list, so it has its own range check. The negative test
    // must come before the cast, since -1 as size_t would become a huge index.
    if (ActivePlayervalue < 0 || ActivePlayervalue >= static_cast<int>(Prices.size())) {
        engine::Debug::LogError("PlayerSelection_KT: no price for vehicle " + std::to_string(ActivePlayervalue) + " (" +
                                std::to_string(Prices.size()) + " prices)");
        return;
    }
    UnlockDog(Prices[static_cast<size_t>(ActivePlayervalue)]);
}

void PlayerSelection_KT::UnlockDog(int dogVal) {
    ClickSound();
    // The price comes from the caller but the car from ActivePlayervalue, so the index is checked
    // here too, for buttons that call this method directly.
    if (!IsVehicle(ActivePlayervalue)) {
        engine::Debug::LogError("PlayerSelection_KT: no vehicle " + std::to_string(ActivePlayervalue) + " to buy (" +
                                std::to_string(carCount()) + " cars)");
        return;
    }
    const int balance = PrefsManager::GetCoinsValue();
    // A balance equal to the price is enough: 5000 coins buy a car at 5000 and leave 0. Too little
    // shows the notCash panel and changes nothing in the store.
    if (balance < dogVal) {
        SetActive(notCash, true);
        return;
    }
    PrefsManager::SetPlayerState(ActivePlayervalue, 1);
    // Must come before Success_purchase, which redraws the balance from the store and would
    // otherwise show the amount before payment.
    PrefsManager::SetCoinsValue(balance - dogVal);
    Success_purchase();
    // Makes the next visit through RedirectToDogSelection open on this car.
    PrefsManager::SetLastJeepUnlock(ActivePlayervalue);

    // Brings the buttons into the owned state by hand, because ShowPlayerNow is not run again
    // after a purchase.
    SetInteractable(Play, true);
    SetActive(unlockPlayerButton, false);
    SetActive(TestDriveButton, false);
    SetActive(customizedButton, true);
    iscarselled = true;
    EnableSpoilerTab(ActivePlayervalue);
}

void PlayerSelection_KT::Success_purchase() {
    SetActive(successPannel, true);
    SetActive(lockSprite, false);
    SetActive(unlockPlayerButton, false);
    if (Play) Play->gameObject().SetActive(true);
    // Forces the labels to be rewritten at once instead of waiting for the next Update, even if
    // the number did not change.
    balanceShown_ = false;
    ShowBalance();
    if (PriceText && PriceText->transform().parent()) PriceText->transform().parent()->gameObject().SetActive(false);
}

// Ownership is not written: the car can be driven until another one is shown.
void PlayerSelection_KT::TestDrive() {
    SetActive(lockSprite, false);
    if (PriceText && PriceText->transform().parent()) PriceText->transform().parent()->gameObject().SetActive(false);
    SetInteractable(Play, true);
    SetActive(unlockPlayerButton, false);
    SetActive(TestDriveButton, false);
    PrefsManager::SetSelectedPlayerValue(selectedPlayerValue);
    // Returning through BackFromLevelScreen runs ShowPlayerNow, which checks ownership again and
    // brings back the lock, the price and the buy button.
    SelectDogPlay();
}

void PlayerSelection_KT::OffNoCash() {
    SetActive(notCash, false);
}

void PlayerSelection_KT::Offsuccess() {
    SetActive(successPannel, false);
}

// --- Level selection and leaving ------------------------------------------------------

void PlayerSelection_KT::Ps_PlayEvent() {
    ClickSound();
    SetActive(FakeLoading, true);
    GoToLevelSelect();
}

void PlayerSelection_KT::GoToLevelSelect() {
    // Clears the showroom behind the level screen. BackFromLevelScreen puts the selected car back
    // through ShowPlayerNow, and BackToMainCanvas does so through CurrentPlayer.
    for (const auto& car : selectedDogArray) SetActive(car, false);
    if (ls_cointext) ls_cointext->SetText(std::to_string(PrefsManager::GetCoinsValue()));
    balanceShown_ = false;  // the next frame puts the "$" back
    SelectDogPlay();
}

void PlayerSelection_KT::SelectDogPlay() {
    ClickSound();
    // Opens the canvas and leaves the cars alone, so the menu's direct hand-over and the test
    // drive can use it without the hiding done in GoToLevelSelect.
    SetActive(levelSelectionCanvas, true);
}

void PlayerSelection_KT::BackFromLevelScreen() {
    ClickSound();
    SetActive(levelSelectionCanvas, false);
    // Checked against the car list because the stored number may come from a run with more cars.
    const int vehicle = StoredVehicle(PrefsManager::GetSelectedPlayerValue(), "SELECTEDPlayer");
    ShowPlayerNow(vehicle);
    SetActive(MainNextBack, true);
    selectedPlayerValue = vehicle;
}

void PlayerSelection_KT::BackToMainCanvas() {
    ClickSound();
    SetActive(levelSelectionCanvas, false);
    SetActive(menuCanvas, true);
    // GoToLevelSelect may have hidden every car, so the last one shown is switched on again for
    // the menu.
    SetActive(CurrentPlayer, true);
    ResetCustomisationPanels();
    CloseCustomisationPanels();
    UnlockShowroomCamera();
    engine::Debug::Log("Enable Here");
}

void PlayerSelection_KT::ForTutorialPlay() {
    SetActive(levelSelectionCanvas, true);
    SetActive(menuCanvas, false);
    engine::Debug::Log("Enable Here");
    SetActive(LOADING, true);
    // Sets up level 1 of level mode 0 as a challenge game. Only screens and stored choices change
    // here; this method requests no scene load itself.
    PrefsManager::SetGameMode("challange");
    PrefsManager::SetCurrentLevel(1);
    PrefsManager::SetLevelMode(0);
}

// --- Starting a level -------------------------------------------------------------------

void PlayerSelection_KT::SetLevelValue(int lValue) {
    // The load is requested before the level number is stored, so the number has to be in place
    // when the gameplay scene reads it, not when loading begins.
    LoadGamePlay();
    ClickSound();
    PrefsManager::SetCurrentLevel(lValue);
}

void PlayerSelection_KT::LoadGamePlay() {
    SetActive(LOADING, true);
    // The search includes inactive children, so a loader that is switched off inside LOADING is
    // still found.
    auto* loader = LOADING ? LOADING->GetComponentInChildren<sceneloader::SceneLoader>(true) : nullptr;
    if (!loader) {
        engine::Debug::LogError(std::string("PlayerSelection_KT: 'LOADING' holds no scene loader; ") + kGamePlayScene +
                                " is not loaded");
    } else if (loader->isLoading()) {
        // Covers a second press while loading: returning here also skips the Invoke below, so no
        // second advert is scheduled.
        return;  // already on its way: one load, one interstitial
    } else {
        loader->LoadScene(kGamePlayScene);
    }
    engine::Debug::Log("Called it");
    // Asked again after LoadScene, because a refused load shows only in isLoading still being
    // false. The missing-loader case ends here as well.
    if (!loader || !loader->isLoading()) {
        // Nothing is loading (the loader logged why): the level buttons stay usable.
        SetActive(LOADING, false);
        return;
    }

    // Requested now so the advert has the whole delay to arrive before showInterAd runs.
    boot::LoadInterstitialUnlessPending();
    Invoke("showInterAd", kInterstitialAfterSeconds);
}

void PlayerSelection_KT::showInterAd() {
    SetActive(AdBrakepanel, true);
    // Runs up to its first wait and then returns, so this call does not block the frame for the
    // length of the break.
    InterstitialAfterBreak();
}

engine::Task PlayerSelection_KT::InterstitialAfterBreak() {
    // The panel stays up for this pause and is hidden only after the advert has been asked for, so
    // the player sees the break announced first.
    co_await engine::Delay{kAdBreakMilliseconds};
    showInter();
    SetActive(AdBrakepanel, false);
}

// --- Adverts ------------------------------------------------------------------------------

void PlayerSelection_KT::ShowInter() {
    // ShowInter and showInter differ only in the first letter, and both are registered. This one
    // asks for an advert first; the other only shows, as InterstitialAfterBreak needs after its
    // earlier request.
    boot::LoadInterstitialUnlessPending();
    showInter();
}

void PlayerSelection_KT::showInter() {
    boot::ShowInterstitial();
}

void PlayerSelection_KT::LoadInter() {
    boot::LoadInterstitial();
}

// --- Small panels and sounds ----------------------------------------------------------------

void PlayerSelection_KT::onremodepanel() {
    if (unlockcar) unlockcar->Play();
    // Made invisible through its alpha rather than deactivated, so the panel's object stays active
    // while REmotepanel is open. offromotepanel restores it to 1.
    if (panel) panel->SetAlpha(0);
    SetActive(REmotepanel, true);
}

void PlayerSelection_KT::OFFremodepanel() {
    // The closing path with a click and an interstitial; offromotepanel closes the same panel
    // without either.
    ClickSound();
    offromotepanel();
    ShowInter();
}

void PlayerSelection_KT::offromotepanel() {
    if (panel) panel->SetAlpha(1);
    SetActive(REmotepanel, false);
}

void PlayerSelection_KT::startengeinsound() {
    if (!startengein) return;
    // offengeinsound stops the engine by deactivating this object, so it has to be activated again
    // before Play.
    startengein->gameObject().SetActive(true);
    startengein->Play();
}

void PlayerSelection_KT::offengeinsound() {
    if (startengein) startengein->gameObject().SetActive(false);
}

void PlayerSelection_KT::cutmizationActive() {
    onCustomization.Invoke(*this, "onCustomization");
}

// --- Customisation hand-over ---------------------------------------------------------------

void PlayerSelection_KT::ResetCustomisationPanels() {
    // The two strings name the calling class and the operation wanted; keep them in step when
    // either is renamed.
    boot::CustomisationPanels::Find("PlayerSelection_KT", "PrepareColourView").PrepareColourView();
}

void PlayerSelection_KT::EnableCustomisationTabs(int val) {
    // Indexes the array without a check of its own. That holds because ShowPlayerNow, its caller,
    // has already refused an index outside the car list.
    boot::CustomisationPanels::Find("PlayerSelection_KT", "EnableTabsFor")
        .EnableTabsFor(selectedDogArray[static_cast<size_t>(val)].get());
}

void PlayerSelection_KT::EnableSpoilerTab(int val) {
    // Unlike EnableCustomisationTabs, this checks the index itself and passes a null car when it
    // is out of range.
    const engine::GameObject* car = IsVehicle(val) ? selectedDogArray[static_cast<size_t>(val)].get() : nullptr;
    boot::CustomisationPanels::Find("PlayerSelection_KT", "EnableSpoilerTabFor").EnableSpoilerTabFor(car);
}

void PlayerSelection_KT::CloseCustomisationPanels() {
    boot::CustomisationPanels::Find("PlayerSelection_KT", "Offeverthing").Offeverthing();
}
