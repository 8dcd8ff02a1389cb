/*
 * Drives the main menu: buttons switch panels, store the player's choices and hand over to the
 * garage screens. Start restores the saved settings, and later changes are applied and saved in
 * the same step. Coins, game mode, level mode and vehicle ownership go through PrefsManager, which
 * PlayerSelection_KT shares, so neither screen passes them to the other directly. Picking a mode
 * writes those values first and then opens the next screen through PlayerSelection_KT::instance.
 * Daily-reward claims arrive by a signal that is subscribed to while the menu is enabled.
 */
#include "game/frontend/MainMenu_KT.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/CV_AdsCall.h"
#include "game/boot/CustomisationPanels.h"
#include "game/boot/Interstitials.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "game/frontend/SoundManagerCV.h"
#include "game/frontend/StoreLinks.h"
#include "platform/services/DailyRewards.h"

PATROL_REFLECT(MainMenu_KT) {
    type.staticField("instance", &MainMenu_KT::instance);
    type.field("soundOn", &MainMenu_KT::soundOn);
    type.field("soundOff", &MainMenu_KT::soundOff);
    type.field("ExitDialog", &MainMenu_KT::ExitDialog);
    type.field("settingPannel", &MainMenu_KT::settingPannel);
    type.field("Modes", &MainMenu_KT::Modes);
    type.field("ModeSelection", &MainMenu_KT::ModeSelection);
    type.field("rewarded", &MainMenu_KT::rewarded);
    type.field("lMark", &MainMenu_KT::lMark);
    type.field("MMark", &MainMenu_KT::MMark);
    type.field("HMark", &MainMenu_KT::HMark);
    type.field("arrow", &MainMenu_KT::arrow);
    type.field("steering", &MainMenu_KT::steering);
    type.field("tild", &MainMenu_KT::tild);
    type.field("volume_value", &MainMenu_KT::volume_value);
    type.field("CoinText", &MainMenu_KT::CoinText);
    type.field("CoinOnSpin", &MainMenu_KT::CoinOnSpin);
    type.field("dailyRewards", &MainMenu_KT::dailyRewards);
    type.field("isStart", &MainMenu_KT::isStart);
    type.field("currentNumberQuality", &MainMenu_KT::currentNumberQuality);
    type.field("currentNumber", &MainMenu_KT::currentNumber);
    type.field("storeAddress", &MainMenu_KT::storeAddress);
    type.field("developerName", &MainMenu_KT::developerName);
    type.field("applicationId", &MainMenu_KT::applicationId);
    type.method("PlayButtonClick", &MainMenu_KT::PlayButtonClick);
    type.method("ShowModeSelection", &MainMenu_KT::ShowModeSelection);
    type.method("FreeMode", &MainMenu_KT::FreeMode);
    type.method("ChallangeMode", &MainMenu_KT::ChallangeMode);
    type.method("ModeSelected", &MainMenu_KT::ModeSelected);
    type.method("QualityClick", &MainMenu_KT::QualityClick);
    type.method("SetGraphicQuality", &MainMenu_KT::SetGraphicQuality);
    type.method("ControlClick", &MainMenu_KT::ControlClick);
    type.method("SetControlls", &MainMenu_KT::SetControlls);
    type.method("SettingVolume", &MainMenu_KT::SettingVolume);
    type.method("MuteEvent", &MainMenu_KT::MuteEvent);
    type.method("UnMuteEvent", &MainMenu_KT::UnMuteEvent);
    type.method("ShowSettingsPanel", &MainMenu_KT::ShowSettingsPanel);
    type.method("BackfromSettingPannel", &MainMenu_KT::BackfromSettingPannel);
    type.method("QuitBtnEvent", &MainMenu_KT::QuitBtnEvent);
    type.method("Yes", &MainMenu_KT::Yes);
    type.method("No", &MainMenu_KT::No);
    type.method("CloseAds", &MainMenu_KT::CloseAds);
    type.method("MoreGamesEvent", &MainMenu_KT::MoreGamesEvent);
    type.method("Tremsandpolice", &MainMenu_KT::Tremsandpolice);
    type.method("RateUsButtonEvent", &MainMenu_KT::RateUsButtonEvent);
    type.method("RewardedToUser", &MainMenu_KT::RewardedToUser);
    type.method("offitagain", &MainMenu_KT::offitagain);
    type.method("AcceptPolicy", &MainMenu_KT::AcceptPolicy);
    type.method("Event_Privacy", &MainMenu_KT::Event_Privacy);
    type.method("Event_VisitWebsite", &MainMenu_KT::Event_VisitWebsite);
    type.method("ShowPrivacyDialog", &MainMenu_KT::ShowPrivacyDialog);
    type.method("PlayOneShot", &MainMenu_KT::PlayOneShot);
    type.method("ClickSound", &MainMenu_KT::ClickSound);
    type.method("ButtonSound", &MainMenu_KT::ButtonSound);
    type.method("ShowInter", &MainMenu_KT::ShowInter);
    type.method("showInterAd", &MainMenu_KT::showInterAd);
    type.method("LoadInter", &MainMenu_KT::LoadInter);
    type.method("Claim", &MainMenu_KT::Claim);
    type.method("OpenGarage", &MainMenu_KT::OpenGarage);
    type.method("OpenLevelSelection", &MainMenu_KT::OpenLevelSelection);
}

namespace {

using boot::SetActive;
using Corvane_Mediation::CV_AdsCall;

constexpr int kLastQualityOrScheme = 2;

// Reads the stored balance again for each grant, so no cached amount can overwrite a purchase. The
// labels are not touched here; ShowBalance notices the new value on the next Update.
void AddCoins(int coins) {
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + coins);
}

// The three settings values wrap around: below 0 is 2, above 2 is 0.
int Stepped(int current, int step) {
    // Stepping -1 from 0 gives 2, and +1 from 2 gives 0. This is not a modulo: 1 with a step of 3
    // makes 4, which also lands on 0.
    const int n = current + step;
    if (n < 0) return kLastQualityOrScheme;
    if (n > kLastQualityOrScheme) return 0;
    return n;
}

}  // namespace

// --- Lifecycle ------------------------------------------------------------------

void MainMenu_KT::Start() {
    instance = this;
    PlayMenuMusic();
    // A menu without the customisation screen has nothing to put in its menu state.
    if (auto* panels = boot::FindReceiver<boot::CustomisationPanels>()) panels->menuset();

    const float volume = PrefsManager::GetSound();
    engine::AudioListener::SetVolume(volume);
    // Sets the slider without its change notification, so restoring the value does not count as
    // the player moving it.
    if (volume_value) volume_value->SetValueWithoutNotify(volume);
    // The mute buttons follow the stored volume too: otherwise a muted game
    // restarts showing the mute button, as if sound were on.
    ShowSoundButtons(volume <= 0);
    engine::Time::SetTimeScale(1);

    ShowBalance();
    // Keeps the two restoring calls below silent. SetControlls clears the flag at its end, so it
    // has to come last; if it ran first, SetGraphicQuality would play a click at startup.
    isStart = true;
    currentNumberQuality = PrefsManager::GetGameQuality();
    SetGraphicQuality(currentNumberQuality);
    currentNumber = PrefsManager::GetControlls();
    SetControlls(currentNumber);

    // A one-time request to reopen the mode choice on arrival. It is reset at once, otherwise each
    // later start of the menu would open the panel again.
    if (PrefsManager::GetComeForModeSelection() == 1) {
        SetActive(ModeSelection, true);
        PrefsManager::SetComeForModeSelection(0);
    }
}

void MainMenu_KT::OnEnable() {
    // Without the ads facade the banner and interstitial steps are skipped, but the reward
    // subscription below still happens.
    if (CV_AdsCall* ads = CV_AdsCall::FindAds()) {
        ads->showBanner1();
        ads->showBanner2();
        ads->hideBigBanner();
        boot::LoadInterstitialUnlessPending();
    }
    // The daily-rewards object may be built after the menu and not be active
    // yet while the scene activates, so inactive ones count.
    services::DailyRewards* rewards =
        dailyRewards ? dailyRewards.get() : world().FindObjectOfType<services::DailyRewards>(true);
    if (rewards) {
        // Remembers which object was subscribed to, because the token belongs to that object's
        // signal and OnDisable must remove it there, even if dailyRewards has been pointed
        // elsewhere since.
        subscribedTo_ = rewards;
        // The handler holds a Ref and tests it before calling Claim, so a claim that arrives when
        // the menu no longer exists does nothing.
        claimToken_ = rewards->onClaim.Add([self = engine::Ref<MainMenu_KT>(this)](int day) {
            if (self) self->Claim(day);
        });
    }
}

void MainMenu_KT::OnDisable() {
    // Pairs with the subscription in OnEnable. If it stayed, disabling and enabling the menu would
    // leave two handlers, and a day 1 claim would pay 2000 coins instead of 1000.
    if (subscribedTo_) subscribedTo_->onClaim.Remove(claimToken_);
    subscribedTo_.reset();
    claimToken_ = 0;
}

void MainMenu_KT::Update() {
    // Coins can change outside this class, for example through a purchase in the garage, so the
    // balance is polled rather than pushed.
    ShowBalance();
}

void MainMenu_KT::ShowBalance() {
    const int balance = PrefsManager::GetCoinsValue();
    // balanceShown_ is needed besides the number: shownBalance_ starts at 0, so a player with 0
    // coins would otherwise never get the labels written.
    if (balanceShown_ && balance == shownBalance_) return;  // no text built in a quiet frame
    const std::string text = std::to_string(balance);
    if (CoinText) CoinText->SetText(text);
    if (CoinOnSpin) CoinOnSpin->SetText(text);
    shownBalance_ = balance;
    balanceShown_ = true;
}

// --- Modes ----------------------------------------------------------------------

void MainMenu_KT::PlayButtonClick() {
    ClickSound();
    SetActive(ModeSelection, true);
}

void MainMenu_KT::ShowModeSelection() {
    // Opens Modes, the level sets, despite the method's name. The ModeSelection panel is opened by
    // PlayButtonClick and by the stored request in Start.
    SetActive(Modes, true);
    ClickSound();
}

void MainMenu_KT::FreeMode(int /*number*/) {
    // The number sent by the button is ignored. The level mode is left as stored, since only the
    // game mode changes here.
    PrefsManager::SetGameMode("Free");
    OpenGarage();
}

void MainMenu_KT::ChallangeMode(int modselect) {
    ClickSound();
    ModeSelected(modselect);
}

void MainMenu_KT::ModeSelected(int modselect) {
    SetActive(Modes, false);
    // The spelling is part of the stored data: PlayerSelection_KT::ForTutorialPlay writes the same
    // string, so changing it in one place would split the mode in two.
    PrefsManager::SetGameMode("challange");
    // Stored before any screen opens, because LockingManager_KT picks its unlock counter from this
    // value at the moment it is enabled.
    PrefsManager::SetLevelMode(modselect);
    // The snow levels are played with the car already chosen.
    if (modselect == 1)
        OpenLevelSelection();
    else
        OpenGarage();
}

void MainMenu_KT::OpenGarage() {
    // The garage publishes its instance in its own Start, so the reference is also empty before
    // that has run, not just when the scene lacks a garage.
    PlayerSelection_KT* garage = PlayerSelection_KT::instance.get();
    if (!garage) {
        engine::Debug::Log("No PlayerSelection_KT in the scene: the garage does not open");
        return;
    }
    garage->RedirectToDogSelection();
}

void MainMenu_KT::OpenLevelSelection() {
    PlayerSelection_KT* garage = PlayerSelection_KT::instance.get();
    if (!garage) {
        engine::Debug::Log("No PlayerSelection_KT in the scene: level selection does not open");
        return;
    }
    // Hides the menu here because SelectDogPlay only opens the level canvas.
    // RedirectToDogSelection, used by OpenGarage, hides the menu itself.
    if (garage->menuCanvas) garage->menuCanvas->SetActive(false);
    garage->SelectDogPlay();
}

// --- Settings ---------------------------------------------------------------------

void MainMenu_KT::QualityClick(int number) {
    // The wrapped result is kept in the field, so the next press steps on from the value now
    // shown.
    currentNumberQuality = Stepped(currentNumberQuality, number);
    SetGraphicQuality(currentNumberQuality);
}

void MainMenu_KT::SetGraphicQuality(int value) {
    PrefsManager::SetGameQuality(value);
    // The marks run against the number: 0 lights HMark, 1 MMark and 2 lMark. A value outside 0 to
    // 2 is still stored above but leaves the marks and the engine's quality level as they were.
    if (value >= 0 && value <= kLastQualityOrScheme) {
        SetActive(lMark, value == 2);
        SetActive(MMark, value == 1);
        SetActive(HMark, value == 0);
        engine::QualitySettings::SetQualityLevel(value);
    }
    if (!isStart) ClickSound();
}

void MainMenu_KT::ControlClick(int number) {
    currentNumber = Stepped(currentNumber, number);
    SetControlls(currentNumber);
}

void MainMenu_KT::SetControlls(int value) {
    // Tested before the flag is cleared below, so the restoring call from Start stays quiet and
    // later calls click.
    if (!isStart) ClickSound();
    if (value >= 0 && value <= kLastQualityOrScheme) {
        SetActive(arrow, value == 0);
        SetActive(steering, value == 1);
        SetActive(tild, value == 2);
    }
    // Ends the restore. From here on both setters treat a call as a player's action.
    isStart = false;
    PrefsManager::SetControlls(value);
}

void MainMenu_KT::SettingVolume() {
    if (!volume_value) return;
    // The same number goes to the listener and to the store, so what is heard now is what Start
    // restores next time.
    const float volume = volume_value->value();
    engine::AudioListener::SetVolume(volume);
    PrefsManager::SetSound(volume);
}

// Mute and unmute also set the listener and the slider to the volume they
// store: a game muted in an earlier run starts at listener volume 0, and
// unmuting only the channels would leave it silent.
void MainMenu_KT::MuteEvent() {
    // Mute works at two levels: the music and effects sources are disabled, and the listener
    // volume goes to 0. UnMuteEvent has to undo both.
    SetSoundChannelsEnabled(false);
    ShowSoundButtons(true);
    PrefsManager::SetSound(0.0f);
    engine::AudioListener::SetVolume(0);
    if (volume_value) volume_value->SetValueWithoutNotify(0);
}

void MainMenu_KT::UnMuteEvent() {
    SetSoundChannelsEnabled(true);
    ShowSoundButtons(false);
    // Played after the sources are enabled, since the effects source may have been switched off by
    // MuteEvent.
    ClickSound();
    // Unmuting returns to full volume. A level such as 0.4 set before muting is gone, because
    // MuteEvent stored 0 over it.
    PrefsManager::SetSound(1.0f);
    engine::AudioListener::SetVolume(1);
    if (volume_value) volume_value->SetValueWithoutNotify(1);
}

void MainMenu_KT::ShowSoundButtons(bool muted) {
    // Each button shows the action on offer: when muted, soundOn is visible, and when not,
    // soundOff. Exactly one of the two is active if both are set.
    SetActive(soundOn, muted);
    SetActive(soundOff, !muted);
}

void MainMenu_KT::SetSoundChannelsEnabled(bool enabled) {
    // Looked up by tag at each call, so no reference to the manager is kept. Music is the
    // AudioSource on the tagged object itself and effects the one on its first child; reordering
    // the children would leave the effects unswitched.
    engine::GameObject* manager = world().FindWithTag("SoundManager");
    if (!manager) return;
    if (auto* music = manager->GetComponent<engine::AudioSource>()) music->SetEnabled(enabled);
    const auto& children = manager->transform().children();
    if (children.empty()) return;
    if (auto* effects = children.front()->gameObject().GetComponent<engine::AudioSource>())
        effects->SetEnabled(enabled);
}

// --- Panels -----------------------------------------------------------------------

void MainMenu_KT::ShowSettingsPanel() {
    SetActive(settingPannel, true);
    ClickSound();
}

void MainMenu_KT::BackfromSettingPannel() {
    SetActive(settingPannel, false);
    ClickSound();
}

void MainMenu_KT::QuitBtnEvent() {
    SetActive(ExitDialog, true);
    ClickSound();
}

void MainMenu_KT::Yes() {
    engine::Application::Quit();
}

void MainMenu_KT::No() {
    SetActive(ExitDialog, false);
    ClickSound();
}

// The panel to hide comes from the caller, so one operation can serve several close buttons.
void MainMenu_KT::CloseAds(engine::Ref<engine::GameObject> objectHide) {
    SetActive(objectHide, false);
    ClickSound();
}

// --- Store links --------------------------------------------------------------------

void MainMenu_KT::MoreGamesEvent() {
    ClickSound();
    OpenStoreLink("/store/apps/developer", developerName);
}

void MainMenu_KT::Tremsandpolice() {
    ClickSound();
    OpenStoreLink("/about/play-terms/emea/index.html", {});
}

void MainMenu_KT::RateUsButtonEvent() {
    ClickSound();
    OpenStoreLink("/store/apps/details", applicationId);
}

// The device refuses anything but a well-formed http(s) address, with an error
// naming it, so a bad storeAddress setting opens nothing.
void MainMenu_KT::OpenStoreLink(std::string_view path, std::string_view id) {
    engine::Application::OpenURL(frontend::StoreLink(storeAddress, path, id));
}

// --- Rewards ----------------------------------------------------------------------

void MainMenu_KT::RewardedToUser() {
    if (rewarded) {
        // The label must be the first child of the panel. Without a child or a Text on it, the
        // panel still opens with the text it has.
        const auto& children = rewarded->transform().children();
        if (!children.empty())
            if (auto* label = children.front()->gameObject().GetComponent<engine::Text>())
                label->SetText("You are rewarded 50 Coins.");
        rewarded->SetActive(true);
    }
    // Paid whether or not a panel is set. The 50 in the label above is plain text, so a change of
    // kRewardedCoins needs the same change there.
    AddCoins(kRewardedCoins);
    // Names the operation by its registered string, so a rename of offitagain has to cover the
    // registration and this call.
    Invoke("offitagain", kRewardedSeconds);
}

void MainMenu_KT::offitagain() {
    SetActive(rewarded, false);
}

void MainMenu_KT::Claim(int Day) {
    engine::Debug::Log("Day=" + std::to_string(Day));
    // Days 1 to 6 add coins to the present balance: day 3 with 700 coins leaves 5700. A day
    // outside 1 to 7 is logged and grants nothing.
    switch (Day) {
        case 1:
            AddCoins(1000);
            break;
        case 2:
            AddCoins(2000);
            break;
        case 3:
            AddCoins(5000);
            break;
        case 4:
            AddCoins(10000);
            break;
        case 5:
            AddCoins(15000);
            break;
        case 6:
            AddCoins(25000);
            break;
        case 7:
            // Day 7 pays no coins but marks vehicle 3 as owned. PlayerSelection_KT::IsOwned reads
            // this state, so the car shows as unlocked when it is next displayed.
            PrefsManager::SetPlayerState(3, 1);
            break;
        default:
            break;
    }
}

void MainMenu_KT::AcceptPolicy() {
    PrefsManager::SetPrivacyPolicy(1);
}

void MainMenu_KT::Event_Privacy() {
    PlayMenuMusic();
}

void MainMenu_KT::Event_VisitWebsite() {
    PlayMenuMusic();
}

void MainMenu_KT::ShowPrivacyDialog() {}

void MainMenu_KT::PlayOneShot() {
    ClickSound();
}

void MainMenu_KT::ClickSound() {
    SoundManagerCV::PlayClickSound();
}

void MainMenu_KT::ButtonSound() {
    ClickSound();
}

void MainMenu_KT::PlayMenuMusic() {
    // Without a sound manager the call passes silently, which lets the menu run in a scene that
    // has none.
    if (SoundManagerCV* sound = SoundManagerCV::Instance()) sound->PlayAudio(sound->menuSound);
}

// --- Adverts ----------------------------------------------------------------------

void MainMenu_KT::ShowInter() {
    // Asks for an advert before asking to show one. showInterAd skips this step and depends on an
    // earlier request, such as the one made in OnEnable.
    boot::LoadInterstitialUnlessPending();
    showInterAd();
}

void MainMenu_KT::showInterAd() {
    boot::ShowInterstitial();
}

void MainMenu_KT::LoadInter() {
    boot::LoadInterstitial();
}
