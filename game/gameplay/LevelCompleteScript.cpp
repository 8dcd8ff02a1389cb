/*
 * Runs the panel shown after a finished level. Opening it updates the panel and raises the mode's
 * unlock counter, and each button then picks a scene by build index and restores normal time. The
 * current level lives in PrefsManager, which carries it across the scene load: next and replay
 * write it before loading, and going home leaves it alone.
 */
#include "game/gameplay/LevelCompleteScript.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/GameplayServices.h"

PATROL_REFLECT(LevelCompleteScript) {
    type.field("allcoin", &LevelCompleteScript::allcoin);
    type.field("freecoin", &LevelCompleteScript::freecoin);
    type.field("rewardtext", &LevelCompleteScript::rewardtext);
    type.field("timetocompleteLevel", &LevelCompleteScript::timetocompleteLevel);
    type.field("LOADING", &LevelCompleteScript::LOADING);
    type.field("nextbutton", &LevelCompleteScript::nextbutton);
    type.field("starobj", &LevelCompleteScript::starobj);
    type.field("audio", &LevelCompleteScript::audio);
    type.method("NextButtonEvent", &LevelCompleteScript::NextButtonEvent);
    type.method("ReplayButtonEvent", &LevelCompleteScript::ReplayButtonEvent);
    type.method("RedirectHome", &LevelCompleteScript::RedirectHome);
}

namespace {

struct ModeCounter {
    const char* label;
    int (*get)();
    void (*set)(int);
};

// Indexed directly by PrefsManager::GetLevelMode(), so the order is part of the meaning: mode 1
// must stay the snow entry. A new mode needs its entry at its own number.
constexpr ModeCounter kCounters[] = {
    {"FirstMode", &PrefsManager::GetLevelLocking, &PrefsManager::SetLevelLocking},
    {"SnowMode", &PrefsManager::GetSnowLevelLocking, &PrefsManager::SetSnowLevelLocking},
    {"ThirdMode", &PrefsManager::GetDesertLevelLocking, &PrefsManager::SetDesertLevelLocking},
};

void Destroy(const engine::Ref<engine::GameObject>& object) {
    if (object) engine::World::Current()->Destroy(object.get());
}

int ActiveSceneIndex(engine::World& world) {
    return world.activeScene().buildIndex;
}

}  // namespace

void LevelCompleteScript::OnEnable() {
    // Hidden from level 46 on; at 45 the button still shows and leads to 46.
    if (PrefsManager::GetCurrentLevel() >= kLastLevelWithNext) boot::SetActive(nextbutton, false);
    if (audio) world().Destroy(audio.get());
    if (allcoin) allcoin->SetText(std::to_string(PrefsManager::GetCoinsValue()));
    Unlock();
    gameplay::PlayManagerClip("LevelComplete");
    gameplay::StopTimerSound();
}

// Raises the counter only when the finished level has reached it. Finishing level 5 with the
// counter at 5 makes it 6; opening the panel again compares 5 with 6 and changes nothing, and
// neither does replaying level 3. A mode outside the table unlocks nothing.
void LevelCompleteScript::Unlock() {
    const int mode = PrefsManager::GetLevelMode();
    if (mode < 0 || mode >= static_cast<int>(std::size(kCounters))) return;
    const ModeCounter& counter = kCounters[mode];
    const int level = PrefsManager::GetCurrentLevel();
    engine::Debug::Log(std::string(counter.label) + std::to_string(level) + " " + std::to_string(counter.get()));
    if (level >= counter.get()) counter.set(counter.get() + 1);
    engine::Debug::Log(std::string(counter.label) + std::to_string(level) + " " + std::to_string(counter.get()));
}

void LevelCompleteScript::LeaveFor(int level) {
    Destroy(starobj);
    boot::SetActive(LOADING, true);
    // Stored before the callers load a scene, so whatever starts there reads the chosen level.
    PrefsManager::SetCurrentLevel(level);
}

void LevelCompleteScript::NextButtonEvent() {
    const int level = PrefsManager::GetCurrentLevel() + 1;
    LeaveFor(level);
    gameObject().SetActive(false);
    const int current = ActiveSceneIndex(world());
    // `level` is already the next one: finishing snow level 36 gives 37, which goes to the
    // previous scene in the build order with the mode selection flag set. Other levels reload the
    // current scene, which serves every level by its stored number.
    if (PrefsManager::GetLevelMode() == 1 && level == kSnowLevelBackToModes) {
        PrefsManager::SetComeForModeSelection(1);
        world().LoadScene(current - 1);
    } else {
        world().LoadScene(current);
    }
    gameplay::PlayClick();
    // The time scale is global, so it is put back to 1 here for the scene being loaded.
    engine::Time::SetTimeScale(1);
}

void LevelCompleteScript::ReplayButtonEvent() {
    LeaveFor(PrefsManager::GetCurrentLevel());
    gameObject().SetActive(false);
    world().LoadScene(ActiveSceneIndex(world()));
    gameplay::PlayClick();
    engine::Time::SetTimeScale(1);
}

// Skips LeaveFor because that would store a level. The scene must not be the first in the build
// order, as the index goes down by one: 2 loads 1.
void LevelCompleteScript::RedirectHome() {
    engine::Time::SetTimeScale(1);
    Destroy(starobj);
    boot::SetActive(LOADING, true);
    world().LoadScene(ActiveSceneIndex(world()) - 1);
    gameplay::PlayClick();
}
