/*
 * Runs the mode and level panels and starts the free-roam drive. A challenge choice goes through
 * ModeSelected, which stores the mode and opens its level panel; free mode goes through
 * LoadGameNow, which loads the gameplay scene and schedules an interstitial. Level progress is
 * first turned into stored flags by OnEnable, and unlockMode then opens buttons from those flags.
 * In them 1 means open, although the accessors say "Locked".
 */
#include "game/frontend/LevelSelection_KT.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/boot/Interstitials.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/frontend/SoundManagerCV.h"
#include "platform/sceneloader/SceneLoader.h"

PATROL_REFLECT(LevelSelection_KT) {
    type.field("Levels", &LevelSelection_KT::Levels);
    type.field("Modes", &LevelSelection_KT::Modes);
    type.field("stuntmode", &LevelSelection_KT::stuntmode);
    type.field("Driftmode", &LevelSelection_KT::Driftmode);
    type.field("ChaseMode", &LevelSelection_KT::ChaseMode);
    type.field("Desertmode", &LevelSelection_KT::Desertmode);
    type.field("snowmode", &LevelSelection_KT::snowmode);
    type.field("loading", &LevelSelection_KT::loading);
    type.field("AdBrakepanel", &LevelSelection_KT::AdBrakepanel);
    type.method("unlockMode", &LevelSelection_KT::unlockMode);
    type.method("ChallangeMode", &LevelSelection_KT::ChallangeMode);
    type.method("ModeSelected", &LevelSelection_KT::ModeSelected);
    type.method("FreeMode", &LevelSelection_KT::FreeMode);
    type.method("LoadGameNow", &LevelSelection_KT::LoadGameNow);
    type.method("showInterAd", &LevelSelection_KT::showInterAd);
    type.method("UnlockModes", &LevelSelection_KT::UnlockModes);
}

namespace {

using boot::SetActive;

constexpr int kStuntAndDriftAfterLevel = 5;
constexpr int kDesertSetAtLevel = 11;
constexpr int kSnowSetAtLevel = 21;
constexpr const char* kGamePlayScene = "GamePlay_KT";

// The icon is taken to be the button's first child; putting another child in front would hide that
// one instead.
void HideLockIcon(const engine::Ref<engine::GameObject>& button) {
    if (!button) return;
    const auto& children = button->transform().children();
    if (!children.empty()) children.front()->gameObject().SetActive(false);
}

void OpenModeButton(const engine::Ref<engine::GameObject>& button) {
    if (!button) return;
    HideLockIcon(button);
    if (auto* widget = button->GetComponent<engine::Button>()) widget->SetEnabled(true);
}

}  // namespace

void LevelSelection_KT::OnEnable() {
    SetActive(Modes, true);
    if (!Levels.empty()) SetActive(Levels.front(), false);
    // These flags are written before unlockMode reads them, so the buttons open on the same
    // enable. The free flag belongs to the stunt button and the dino flag to the drift button. The
    // chase flag is only read in this class, not set from level progress.
    if (PrefsManager::GetLevelLocking() >= kStuntAndDriftAfterLevel) {
        PrefsManager::SetFreeModeLocked(1);
        PrefsManager::SetDinoModeLocked(1);
    }
    unlockMode();
}

void LevelSelection_KT::unlockMode() {
    if (PrefsManager::GetFreeModeLocked() == 1) OpenModeButton(stuntmode);
    if (PrefsManager::GetDinoModeLocked() == 1) OpenModeButton(Driftmode);
    if (PrefsManager::GetChaseModeLocked() == 1) OpenModeButton(ChaseMode);
}

void LevelSelection_KT::UnlockModes() {
    const int unlocked = PrefsManager::GetLevelLocking();
    // Only the icons change here; unlike unlockMode, this leaves the Button components as they
    // are.
    if (unlocked >= kDesertSetAtLevel) HideLockIcon(Desertmode);
    if (unlocked >= kSnowSetAtLevel) HideLockIcon(snowmode);
}

void LevelSelection_KT::ChallangeMode(int modselect) {
    SoundManagerCV::PlayClickSound();
    // Modes outside 0 to 2 get the click sound and nothing more. ModeSelected itself takes
    // whatever number has a panel in `Levels`.
    if (modselect >= 0 && modselect <= 2) ModeSelected(modselect);
}

void LevelSelection_KT::ModeSelected(int modselect) {
    SoundManagerCV::PlayClickSound();
    SetActive(Modes, false);
    PrefsManager::SetGameMode("challange");
    PrefsManager::SetLevelMode(modselect);
    // Every panel is hidden, not only the first two: a panel of another mode
    // opened before would otherwise stay up under this one.
    for (const auto& levels : Levels) SetActive(levels, false);
    // The stored mode is read back, so the panel shown matches what other readers of the
    // preference will get. On a number without a panel, all level panels and `Modes` stay hidden
    // and the error is logged.
    const int mode = PrefsManager::GetLevelMode();
    if (mode < 0 || mode >= static_cast<int>(Levels.size())) {
        engine::Debug::LogError("LevelSelection_KT: no level panel for level mode " + std::to_string(mode) + " (" +
                                std::to_string(Levels.size()) + " panels)");
        return;
    }
    SetActive(Levels[static_cast<size_t>(mode)], true);
}

void LevelSelection_KT::FreeMode() {
    SoundManagerCV::PlayClickSound();
    LoadGameNow();
}

void LevelSelection_KT::LoadGameNow() {
    SetActive(Modes, false);
    // Stored before the load begins, so the mode is in place for the scene being loaded.
    PrefsManager::SetGameMode("Free");
    SetActive(loading, true);

    auto* loader = loading ? loading->GetComponentInChildren<sceneloader::SceneLoader>(true) : nullptr;
    if (!loader) {
        engine::Debug::LogError(std::string("LevelSelection_KT: 'loading' holds no scene loader; ") + kGamePlayScene +
                                " is not loaded");
    } else if (loader->isLoading()) {
        return;  // already on its way: one load, one interstitial
    } else {
        loader->LoadScene(kGamePlayScene);
    }
    // Tested after LoadScene, so one branch covers both a missing loader and a load that did not
    // start. No interstitial is requested in either case.
    if (!loader || !loader->isLoading()) {
        // Nothing is loading (the loader logged why): give the screen back.
        SetActive(loading, false);
        SetActive(Modes, true);
        return;
    }

    // Requested now and shown later, which gives the ad the delay below plus the break to arrive.
    boot::LoadInterstitialUnlessPending();
    // The method is named by a string, which has to stay the same as the name registered in the
    // reflection block above.
    Invoke("showInterAd", kInterstitialAfterSeconds);
}

void LevelSelection_KT::showInterAd() {
    SetActive(AdBrakepanel, true);
    InterstitialAfterBreak();
}

engine::Task LevelSelection_KT::InterstitialAfterBreak() {
    // The wait suspends only this coroutine, so the break panel stays up while the game runs on.
    // The panel is taken down after the interstitial has been asked for.
    co_await engine::Delay{kAdBreakMilliseconds};
    boot::ShowInterstitial();
    SetActive(AdBrakepanel, false);
}
