// UiManagerObject_CV: registration, lifecycle and what the HUD shows every frame.

#include "game/gameplay/UiManagerObject_CV.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/Corvane_Admob.h"
#include "game/boot/Interstitials.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/GameplayServices.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/damgePart.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"

// ShowRewardedPanel and ShowRateuspanel are also started by name through Invoke further down, so
// renaming either means changing both strings together.
PATROL_REFLECT(UiManagerObject_CV) {
    type.staticField("instance", &UiManagerObject_CV::instance);
    type.field("ObjectivePannel", &UiManagerObject_CV::ObjectivePannel);
    type.field("Pause", &UiManagerObject_CV::Pause);
    type.field("Fail", &UiManagerObject_CV::Fail);
    type.field("Complete", &UiManagerObject_CV::Complete);
    type.field("controls", &UiManagerObject_CV::controls);
    type.field("TpsControle", &UiManagerObject_CV::TpsControle);
    type.field("Loading", &UiManagerObject_CV::Loading);
    type.field("OutOfFuel", &UiManagerObject_CV::OutOfFuel);
    type.field("error", &UiManagerObject_CV::error);
    type.field("RewadPanel", &UiManagerObject_CV::RewadPanel);
    type.field("ToslowPenel", &UiManagerObject_CV::ToslowPenel);
    type.field("CoinEffect", &UiManagerObject_CV::CoinEffect);
    type.field("ObjectiveText", &UiManagerObject_CV::ObjectiveText);
    type.field("SpeedText", &UiManagerObject_CV::SpeedText);
    type.field("text", &UiManagerObject_CV::text);
    type.field("NosCountText", &UiManagerObject_CV::NosCountText);
    type.field("TotalLevels", &UiManagerObject_CV::TotalLevels);
    type.field("fuelBar", &UiManagerObject_CV::fuelBar);
    type.field("FadeImage2", &UiManagerObject_CV::FadeImage2);
    type.field("NosFiller", &UiManagerObject_CV::NosFiller);
    type.field("NosButton", &UiManagerObject_CV::NosButton);
    type.field("RewardedPanel", &UiManagerObject_CV::RewardedPanel);
    type.field("blankimage", &UiManagerObject_CV::blankimage);
    type.field("MibMap", &UiManagerObject_CV::MibMap);
    type.field("randomButtons", &UiManagerObject_CV::randomButtons);
    type.field("Damgeui", &UiManagerObject_CV::Damgeui);
    type.field("RateUsPanel", &UiManagerObject_CV::RateUsPanel);
    type.field("lMark", &UiManagerObject_CV::lMark);
    type.field("MMark", &UiManagerObject_CV::MMark);
    type.field("HMark", &UiManagerObject_CV::HMark);
    type.field("volume_value", &UiManagerObject_CV::volume_value);
    type.field("arrow", &UiManagerObject_CV::arrow);
    type.field("tild", &UiManagerObject_CV::tild);
    type.field("steering", &UiManagerObject_CV::steering);
    type.field("Settingpanel", &UiManagerObject_CV::Settingpanel);
    type.field("currentNumber", &UiManagerObject_CV::currentNumber);
    type.field("isStart", &UiManagerObject_CV::isStart);
    type.field("isdrift", &UiManagerObject_CV::isdrift);
    type.field("AdBrakepanel", &UiManagerObject_CV::AdBrakepanel);
    type.field("fuelCapacity", &UiManagerObject_CV::fuelCapacity);
    // Exposed for reading only, unlike the fields above; the level's end state also stops the fuel
    // gauge from being refreshed.
    type.readonly("levelEnded", &UiManagerObject_CV::levelEnded);
    type.method("ShowObjective", &UiManagerObject_CV::ShowObjective);
    type.method("HideObjectivePannel", &UiManagerObject_CV::HideObjectivePannel);
    type.method("ShowGamePlay", &UiManagerObject_CV::ShowGamePlay);
    type.method("HideGamePlay", &UiManagerObject_CV::HideGamePlay);
    type.method("ShowPause", &UiManagerObject_CV::ShowPause);
    type.method("ShowPauseNow", &UiManagerObject_CV::ShowPauseNow);
    type.method("Resume", &UiManagerObject_CV::Resume);
    type.method("showsetting", &UiManagerObject_CV::showsetting);
    type.method("Offetting", &UiManagerObject_CV::Offetting);
    type.method("SettingVolume", &UiManagerObject_CV::SettingVolume);
    type.method("ControlClick", &UiManagerObject_CV::ControlClick);
    type.method("SetControlls", &UiManagerObject_CV::SetControlls);
    type.method("SetGraphicQuality", &UiManagerObject_CV::SetGraphicQuality);
    type.method("ClickSound", &UiManagerObject_CV::ClickSound);
    type.method("SetTimeScale", &UiManagerObject_CV::SetTimeScale);
    type.method("ShowRateuspanel", &UiManagerObject_CV::ShowRateuspanel);
    type.method("ShowRewardedPanel", &UiManagerObject_CV::ShowRewardedPanel);
    type.method("HideRewardedPanel", &UiManagerObject_CV::HideRewardedPanel);
    type.method("ShowRandomButton", &UiManagerObject_CV::ShowRandomButton);
    type.method("offbuttons", &UiManagerObject_CV::offbuttons);
    type.method("boxoff", &UiManagerObject_CV::boxoff);
    type.method("boxon", &UiManagerObject_CV::boxon);
    type.method("changeConrole", &UiManagerObject_CV::changeConrole);
    type.method("FillFuelbar", &UiManagerObject_CV::FillFuelbar);
    type.method("FillFuelTank", &UiManagerObject_CV::FillFuelTank);
    type.method("OffError", &UiManagerObject_CV::OffError);
    type.method("FullTankWithVideo", &UiManagerObject_CV::FullTankWithVideo);
    type.method("nocashpaneloff", &UiManagerObject_CV::nocashpaneloff);
    type.method("OnAnyPannelAppear", &UiManagerObject_CV::OnAnyPannelAppear);
    type.method("showIntersisihal", &UiManagerObject_CV::showIntersisihal);
    type.method("showinter", &UiManagerObject_CV::showinter);
    type.method("showInterAd", &UiManagerObject_CV::showInterAd);
    type.method("loadinter", &UiManagerObject_CV::loadinter);
    type.method("LoadInter", &UiManagerObject_CV::LoadInter);
    type.method("ShowComplete", &UiManagerObject_CV::ShowComplete);
    type.method("LevelCompleteNow", &UiManagerObject_CV::LevelCompleteNow);
    type.method("ShowFail", &UiManagerObject_CV::ShowFail);
    type.method("ShowLevelFailNow", &UiManagerObject_CV::ShowLevelFailNow);
    type.method("Next", &UiManagerObject_CV::Next);
    type.method("Restart", &UiManagerObject_CV::Restart);
    type.method("Restartformegaranmp", &UiManagerObject_CV::Restartformegaranmp);
    type.method("Home", &UiManagerObject_CV::Home);
    type.method("Giveup", &UiManagerObject_CV::Giveup);
    type.method("DoubleReward", &UiManagerObject_CV::DoubleReward);
    type.method("trepleReward", &UiManagerObject_CV::trepleReward);
    type.method("fourReward", &UiManagerObject_CV::fourReward);
    type.method("fiveReward", &UiManagerObject_CV::fiveReward);
    type.method("sixReward", &UiManagerObject_CV::sixReward);
    type.method("RequestReward", &UiManagerObject_CV::RequestReward);
    type.method("OnSliderSensivtychange", &UiManagerObject_CV::OnSliderSensivtychange);
    type.method("Onuibautongravity", &UiManagerObject_CV::Onuibautongravity);
    type.method("UpdateValue", &UiManagerObject_CV::UpdateValue);
    type.method("UpdateValueText", &UiManagerObject_CV::UpdateValueText);
}

namespace {

// One delay serves both timed panels, the rewarded offer and the rating request, so changing it
// moves both.
constexpr float kOfferAfterSeconds = 90;
// These two are behaviour indexes handed to VehicleSettings, so they depend on the order of the
// entries there.
constexpr int kDriftHandling = 3;
constexpr int kRoadHandling = 5;

}  // namespace

// --- Lifecycle -------------------------------------------------------------------

void UiManagerObject_CV::Awake() {
    // Taken in Awake so that other behaviours can find the HUD through the static reference by the
    // time they start. If a second HUD wakes, it replaces the first.
    instance = this;
    // Leaving a level silences the kept music channel; the next level's music
    // needs it back unless the player muted the game.
    if (PrefsManager::GetSound() > 0) gameplay::SetMusicChannelEnabled(true);
    // Comes after the channel has been switched back on. The request is made even when the player
    // has muted the game, in which case the channel is left as it was.
    gameplay::PlayManagerClip("BgSound", "PlayAudio");
    // The time scale is global, so a level left in slow motion, such as the 0.2 set by the speed
    // gate, would otherwise carry over into this one.
    engine::Time::SetTimeScale(1);
}

// Runs before Start, and again whenever the HUD is enabled after being disabled, so the banners
// and the timed offer are requested anew each time.
void UiManagerObject_CV::OnEnable() {
    StartAdverts();
}

// Brings up the level's adverts in two independent steps. Without an advert object the banners and
// the interstitial are skipped, yet the timed offer can still be scheduled, because it depends
// only on its own flag.
void UiManagerObject_CV::StartAdverts() {
    if (auto* ads = Corvane_Mediation::CV_AdsCall::FindAds()) {
        ads->showBanner1();
        ads->showBanner2();
        ads->hideBigBanner();
        boot::LoadInterstitialUnlessPending();
    }
    // The flag is read once, here; changing it later neither adds nor withdraws an offer until the
    // HUD is enabled again.
    if (Corvane_Mediation::Corvane_Admob::Adfor90Sec) Invoke("ShowRewardedPanel", kOfferAfterSeconds);
}

// Reports the level start, then brings the settings controls into line with the stored preferences
// before the player can use them.
void UiManagerObject_CV::Start() {
    gameplay::SendProgression(analytics::ProgressionStatus::Start);
    // Setting the slider without notifying keeps this from being handled as a change made by the
    // player.
    if (volume_value) volume_value->SetValueWithoutNotify(PrefsManager::GetSound());
    // The scheme chosen in the settings is kept from level to level.
    currentNumber = PrefsManager::GetControlls();
    // Applies the stored scheme through the same method the settings use, after currentNumber has
    // been loaded, so the field and the visible controls agree.
    SetControlls(currentNumber);
    // Any stored value other than 0 keeps the rating panel closed for this level. With 0, the
    // panel is left as the scene has it and requested after the delay.
    if (PrefsManager::GetProfileFill() != 0)
        boot::SetActive(RateUsPanel, false);
    else
        Invoke("ShowRateuspanel", kOfferAfterSeconds);
}

// Closes the rewarded offer together with the HUD, so it is not still open when the HUD is enabled
// again.
void UiManagerObject_CV::OnDisable() {
    boot::SetActive(RewardedPanel, false);
}

// --- Every frame -------------------------------------------------------------------

void UiManagerObject_CV::Update() {
    // The three steps do not depend on one another. The coin and fuel steps return early when what
    // they need is missing, so a scene without a level manager or a car still runs.
    ShowCoinBalance();
    // Written every frame, so a change of isdrift takes effect at the next update without a
    // separate call: true selects 3 and false selects 5. A behaviour index set elsewhere is
    // overwritten in the same way.
    vehicle::VehicleSettings::Of(world()).SetBehaviorIndex(isdrift ? kDriftHandling : kRoadHandling);
    ShowDriversFuel();
}

// Copies the stored coin balance to the level's coin bar when it differs from the last one shown.
// Code that pays coins therefore only has to store the new balance: if it goes from 500 to 650,
// the next update finds the difference and writes "650".
void UiManagerObject_CV::ShowCoinBalance() {
    const int balance = PrefsManager::GetCoinsValue();
    if (balance == shownBalance_) return;  // no text built in a quiet frame
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    // Returning here leaves shownBalance_ unchanged, so the update is tried again each frame until
    // the manager and its coin bar exist.
    if (!manager || !manager->coinBar) return;
    engine::Text* label = manager->coinBar->GetComponentInChildren<engine::Text>(true);
    if (!label) return;
    label->SetText(std::to_string(balance));
    // Recorded only after the label has been written. Setting it earlier would mark a balance as
    // shown when no label was found, and the text would stay out of date until the next payment.
    shownBalance_ = balance;
}

// Feeds the fuel gauge from the car the level manager names as current, looked up anew each frame
// so that the gauge follows a change of car.
void UiManagerObject_CV::ShowDriversFuel() {
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    vehicle::VehicleController* car = manager ? manager->CurrentCar() : nullptr;
    // A capacity of zero or less is refused because it is the divisor below. Without a car, or
    // once the level has ended, the bar keeps its last reading.
    if (!car || fuelCapacity <= 0 || levelEnded_) return;
    // The bar takes a fraction of the capacity: 60 in the tank against a capacity of 60 gives 1.
    // Nothing is clamped here, so a tank holding more than fuelCapacity passes a value above 1.
    FillFuelbar(car->fuelTank / fuelCapacity);
}
