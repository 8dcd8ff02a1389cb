// UiManagerObject_CV: the objective panel, pause and settings, control
// schemes and the small timed panels.

#include <random>

#include "engine/audio/AudioListener.h"
#include "engine/device/Device.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boot/Interstitials.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/GameplayServices.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "platform/character/ThirdPersonCharacter.h"

namespace {

// Highest scheme number, used for the wrap in ControlClick and the range check in
// ShowControlIndicators. A further scheme needs this raised and its own indicator line as well.
constexpr int kLastScheme = 2;
constexpr float kRandomButtonSeconds = 5;
constexpr float kCoinBoxSeconds = 5;

// Fades through the canvas group and leaves the object active. An unset object, or one without a
// group, is skipped.
void SetGroupAlpha(engine::GameObject* object, float alpha) {
    if (!object) return;
    if (auto* group = object->GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace

// --- Objective -------------------------------------------------------------------

void UiManagerObject_CV::ShowObjective(std::string statment) {
    if (ObjectiveText) {
        ObjectiveText->SetText(std::move(statment));
        // Shown anew, so an effect on the statement (its typing) starts over with it.
        engine::GameObject& line = ObjectiveText->gameObject();
        // Only a line that is already active is toggled, so setting the text never reveals one
        // that was hidden.
        if (line.activeSelf()) {
            line.SetActive(false);
            line.SetActive(true);
        }
    }
    // Free mode has no objective to confirm, so the panel is closed at once and time runs. In
    // other modes time stays as it was until HideObjectivePannel sets it to 1.
    if (PrefsManager::GetGameMode() == PrefsManager::kFreeMode) {
        boot::SetActive(ObjectivePannel, false);
        engine::Time::SetTimeScale(1);
    }
}

void UiManagerObject_CV::HideObjectivePannel() {
    boot::SetActive(ObjectivePannel, false);
    engine::Time::SetTimeScale(1);
    ShowGamePlay();
}

// --- Game play visibility ------------------------------------------------------------

// The driving controls while the player drives, the on-foot set while walking
// (the character answers the player's input only while walking).
engine::GameObject* UiManagerObject_CV::ActiveControlSet() const {
    // A missing manager, an inactive walker or one that does not read input all fall through to
    // the driving set. The result can be null, which SetGroupAlpha accepts.
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    if (manager && manager->TPSPlayer && manager->TPSPlayer->activeInHierarchy())
        if (auto* walker = manager->TPSPlayer->GetComponent<character::ThirdPersonCharacter>();
            walker && walker->readPlayerInput)
            return TpsControle.get();
    return controls.get();
}

// The control set is looked up on each call, so the fade reaches whichever set is in use at that
// moment, and the other keeps its alpha.
void UiManagerObject_CV::SetGamePlayAlpha(float alpha) {
    SetGroupAlpha(MibMap.get(), alpha);
    SetGroupAlpha(ActiveControlSet(), alpha);
}

void UiManagerObject_CV::ShowGamePlay() {
    SetGamePlayAlpha(1);
}

void UiManagerObject_CV::HideGamePlay() {
    SetGamePlayAlpha(0);
}

// --- Pause and settings --------------------------------------------------------------

void UiManagerObject_CV::ShowPause() {
    ClickSound();
    // The load request comes before the show request, and both are made before ShowPauseNow stops
    // time.
    boot::LoadInterstitialUnlessPending();
    boot::ShowInterstitial();
    ShowPauseNow();
}

void UiManagerObject_CV::ShowPauseNow() {
    boot::SetActive(Pause, true);
    HideGamePlay();
    // The offer is closed along with the pause because its own way out, HideRewardedPanel, sets
    // the time scale back to 1 and would start the game under the pause panel.
    boot::SetActive(RewardedPanel, false);
    engine::Time::SetTimeScale(0);
}

void UiManagerObject_CV::Resume() {
    ClickSound();
    boot::SetActive(Pause, false);
    ShowGamePlay();
    engine::Time::SetTimeScale(1);
    // Requests the next interstitial through LoadInter, which does not test for a pending one as
    // loadinter does.
    LoadInter();
}

// Swaps the two panels without touching the time scale, so the game stays stopped while settings
// are open; Offetting swaps them back.
void UiManagerObject_CV::showsetting() {
    boot::SetActive(Settingpanel, true);
    boot::SetActive(Pause, false);
}

void UiManagerObject_CV::Offetting() {
    boot::SetActive(Settingpanel, false);
    boot::SetActive(Pause, true);
}

void UiManagerObject_CV::SettingVolume() {
    // Without a slider there is no value to read, so both the listener and the saved volume keep
    // what they had.
    if (!volume_value) return;
    const float volume = volume_value->value();
    engine::AudioListener::SetVolume(volume);
    PrefsManager::SetSound(volume);
}

void UiManagerObject_CV::ControlClick(int number) {
    // Steps through the schemes in a ring: from 2, +1 gives 3 and wraps to 0; from 0, -1 gives -1
    // and wraps to 2. An overshoot lands on the opposite end whatever its size, so this is not a
    // modulo.
    int n = currentNumber + number;
    if (n < 0) n = kLastScheme;
    if (n > kLastScheme) n = 0;
    currentNumber = n;
    SetControlls(n);
}

void UiManagerObject_CV::SetControlls(int value) {
    // isStart silences the click for one call, so a scheme can be applied at start without a
    // sound. It is cleared below, and later calls click.
    if (!isStart) ClickSound();
    ShowControlIndicators(value);
    isStart = false;
    PrefsManager::SetControlls(value);
}

void UiManagerObject_CV::ShowControlIndicators(int value) {
    // An unknown scheme leaves the indicators as they are instead of turning all three off.
    if (value < 0 || value > kLastScheme) return;
    boot::SetActive(arrow, value == 0);
    boot::SetActive(steering, value == 1);
    boot::SetActive(tild, value == 2);
}

void UiManagerObject_CV::SetGraphicQuality(int value) {
    PrefsManager::SetGameQuality(value);
    // The marks and the device level change only for 0 to 2, and exactly one mark is then on: 0
    // lights HMark, 1 MMark and 2 lMark.
    if (value >= 0 && value <= 2) {
        boot::SetActive(lMark, value == 2);
        boot::SetActive(MMark, value == 1);
        boot::SetActive(HMark, value == 0);
        engine::Device::Of(world()).SetQualityLevel(value);
    }
    ClickSound();
}

void UiManagerObject_CV::ClickSound() {
    gameplay::PlayClick();
}

void UiManagerObject_CV::SetTimeScale(float timescale) {
    engine::Time::SetTimeScale(timescale);
}

// --- Timed panels ----------------------------------------------------------------------

void UiManagerObject_CV::ShowRateuspanel() {
    // Time stays stopped until another call, such as SetTimeScale, starts it again.
    boot::SetActive(RateUsPanel, true);
    engine::Time::SetTimeScale(0);
}

void UiManagerObject_CV::ShowRewardedPanel() {
    boot::SetActive(RewardedPanel, true);
    engine::Time::SetTimeScale(0);
}

void UiManagerObject_CV::HideRewardedPanel() {
    boot::ShowInterstitial();
    boot::SetActive(RewardedPanel, false);
    engine::Time::SetTimeScale(1);
    // The method is found by its string, and case matters: "LoadInter" would name a different
    // method. The time scale is already back at 1 when the two seconds are scheduled.
    Invoke("loadinter", 2);
}

void UiManagerObject_CV::ShowRandomButton() {
    // All buttons go off first, so at most one shows even if the last pick is still visible.
    gameplay::SetAllActive(randomButtons, false);
    // The bounds of the distribution are inclusive, hence size - 1. With an empty list that
    // unsigned subtraction would wrap to a huge index, so the pick is skipped.
    if (!randomButtons.empty()) {
        std::uniform_int_distribution<size_t> pick(0, randomButtons.size() - 1);
        boot::SetActive(randomButtons[pick(world().random())], true);
    }
    Invoke("offbuttons", kRandomButtonSeconds);
}

void UiManagerObject_CV::offbuttons() {
    gameplay::SetAllActive(randomButtons, false);
}

// Despite the names, this only starts the countdown; boxon is what hides CoinEffect five seconds
// later.
void UiManagerObject_CV::boxoff() {
    Invoke("boxon", kCoinBoxSeconds);
}

void UiManagerObject_CV::boxon() {
    boot::SetActive(CoinEffect, false);
}

void UiManagerObject_CV::changeConrole() {
    isdrift = !isdrift;
    boot::ShowInterstitial();
}

void UiManagerObject_CV::OnSliderSensivtychange() {}
void UiManagerObject_CV::Onuibautongravity() {}
void UiManagerObject_CV::UpdateValue() {}
void UiManagerObject_CV::UpdateValueText() {}
