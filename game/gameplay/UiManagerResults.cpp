// UiManagerObject_CV: the end of a level (complete or fail) and leaving it
// (next level, restart, menu).

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/boot/Interstitials.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/GameplayServices.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/LevelProperties_KT.h"
#include "game/gameplay/TimeController.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "platform/sceneloader/SceneLoader.h"

namespace {

constexpr const char* kGamePlayScene = "GamePlay_KT";
constexpr const char* kMenuScene = "MenuScene_KT";
// The ground-shadow behaviour of a car, reached by name (it belongs to the effects).
constexpr const char* kGroundShadow = "CarShadow";
// Seconds until showInterAd runs. AdvertBreak then shows its panel for one more second, so the
// advert is requested about 6 seconds after Next or Restart and 8 after Home.
constexpr float kInterstitialAfterNext = 5;
constexpr float kInterstitialAfterHome = 7;

// The counter of level mode 0 ("UNLOCKED_LEVEL") or 1 ("UNLOCKLEVELSNOW")
// is raised when the completed level is at least the counter.
void UnlockNextLevel(const char* label, int (*get)(), void (*set)(int)) {
    // The getter and setter are passed in so both level modes share one rule. With the counter at
    // 3, completing level 3 raises it to 4, while replaying level 2 changes nothing. The step is
    // always one, however far the level is above the counter.
    const int level = PrefsManager::GetCurrentLevel();
    engine::Debug::Log(std::string(label) + std::to_string(level) + " " + std::to_string(get()));
    if (level >= get()) set(get() + 1);
    engine::Debug::Log(std::string(label) + std::to_string(level) + " " + std::to_string(get()));
}

}  // namespace

// --- Complete --------------------------------------------------------------------

void UiManagerObject_CV::ShowComplete() {
    // ShowComplete and ShowFail share this flag, so the first result wins and a later one is
    // dropped. The test is made here and not in LevelCompleteNow, so calling that directly
    // bypasses it.
    if (levelEnded_) return;
    levelEnded_ = true;
    gameplay::PlayManagerClip("LevelComplete");
    boot::LoadInterstitialUnlessPending();
    LevelCompleteNow();
}

void UiManagerObject_CV::LevelCompleteNow() {
    // A time-up while the complete panel shows must not fail the level as well.
    if (TimeController* timer = TimeController::Instance.get()) timer->StopTimer();
    // The offer is closed directly, not through HideRewardedPanel, so no extra interstitial is
    // shown. The time it may have stopped is restarted further down by setting the scale to 1.
    boot::SetActive(RewardedPanel, false);
    boot::SetActive(Complete, true);
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    if (manager) boot::SetActive(manager->navigationCanvas, false);
    HideGamePlay();
    engine::Time::SetTimeScale(1);
    // The shadow is looked up by type name, which yields a general component; the cast is needed
    // to reach SetEnabled and gives null if the car has none.
    if (manager && manager->SelectedPlayer)
        if (auto* shadow = dynamic_cast<engine::Behaviour*>(manager->SelectedPlayer->GetComponent(kGroundShadow)))
            shadow->SetEnabled(false);

    // Free mode ends here: no level counter is raised and no Complete event is sent. Everything
    // above applies to every mode.
    if (PrefsManager::GetGameMode() == PrefsManager::kFreeMode) return;
    switch (PrefsManager::GetLevelMode()) {
        case 0:
            UnlockNextLevel("FirstMode", &PrefsManager::GetLevelLocking, &PrefsManager::SetLevelLocking);
            break;
        case 1:
            UnlockNextLevel("SnowMode", &PrefsManager::GetSnowLevelLocking, &PrefsManager::SetSnowLevelLocking);
            break;
        default:
            break;  // desert and drift levels unlock through their complete panel's own component
    }
    gameplay::SendProgression(analytics::ProgressionStatus::Complete);
}

// --- Fail ------------------------------------------------------------------------

void UiManagerObject_CV::ShowFail() {
    // Set before any panel opens, so a second fail trigger from the car cannot repeat the sound or
    // the progression event.
    if (levelEnded_) return;
    levelEnded_ = true;
    gameplay::PlayManagerClip("levelFail");
    boot::SetActive(RewardedPanel, false);
    boot::LoadInterstitialUnlessPending();
    ShowLevelFailNow();
}

void UiManagerObject_CV::ShowLevelFailNow() {
    boot::SetActive(Fail, true);
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    // A kinematic body no longer responds to forces or collisions, so the car stays put although
    // the time scale is set to 1 below.
    if (manager && manager->SelectedPlayer)
        if (auto* body = manager->SelectedPlayer->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    HideGamePlay();
    if (manager) boot::SetActive(manager->navigationCanvas, false);
    engine::Time::SetTimeScale(1);
    gameplay::SendProgression(analytics::ProgressionStatus::Fail);
}

// --- Leaving the level -----------------------------------------------------------

void UiManagerObject_CV::LoadSceneBehindLoading(const std::string& scene) {
    // Loading is switched on before its loader is used. The search passes true to include inactive
    // children, then falls back to a loader found elsewhere, and at last to a direct load with a
    // warning, so a scene load is requested in every case.
    boot::SetActive(Loading, true);
    sceneloader::SceneLoader* loader =
        Loading ? Loading->GetComponentInChildren<sceneloader::SceneLoader>(true) : nullptr;
    if (!loader) loader = sceneloader::SceneLoader::Find();
    if (loader) {
        loader->LoadScene(scene);
        return;
    }
    engine::Debug::LogWarning("UiManagerObject_CV: no scene loader under Loading; loading " + scene + " directly");
    world().LoadScene(scene);
}

void UiManagerObject_CV::Next() {
    // The raised number is saved before the scene load is requested, so the next scene can read
    // it. With TotalLevels at 10, leaving level 8 saves 9 and reloads the gameplay scene; leaving
    // level 9 saves 10 and goes to the menu.
    const int level = PrefsManager::GetCurrentLevel() + 1;
    PrefsManager::SetCurrentLevel(level);
    LoadSceneBehindLoading(level < TotalLevels ? kGamePlayScene : kMenuScene);
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    // The finished car and level are switched off after the load request, leaving neither active
    // behind the loading panel.
    if (manager) {
        boot::SetActive(manager->SelectedPlayer, false);
        if (manager->currentLevelPropertiesKT) manager->currentLevelPropertiesKT->gameObject().SetActive(false);
    }
    gameplay::StopTimerSound();
    gameplay::SetMusicChannelEnabled(false);
    boot::SetActive(Fail, false);
    boot::SetActive(Complete, false);
    boot::LoadInterstitialUnlessPending();
    Invoke("showInterAd", kInterstitialAfterNext);
}

// The saved level number is left alone, so the gameplay scene is loaded again for the same level.
// Time is set to 1 first because a restart may come from the pause panel, which stopped it.
void UiManagerObject_CV::Restart() {
    engine::Time::SetTimeScale(1);
    LoadSceneBehindLoading(kGamePlayScene);
    ClickSound();
    gameplay::StopTimerSound();
    gameplay::SetMusicChannelEnabled(false);
    boot::LoadInterstitialUnlessPending();
    Invoke("showInterAd", kInterstitialAfterNext);
    boot::SetActive(Complete, false);
}

void UiManagerObject_CV::Restartformegaranmp() {
    Restart();
}

void UiManagerObject_CV::Home() {
    // Leaving from the pause panel would otherwise carry a time scale of 0 along with the load.
    engine::Time::SetTimeScale(1);
    ClickSound();
    boot::SetActive(Complete, false);
    LoadSceneBehindLoading(kMenuScene);
    boot::LoadInterstitialUnlessPending();
    Invoke("showInterAd", kInterstitialAfterHome);
}
