/*
 * Keeps one pending set index: Choose checks it against the level panels and OpenIfChosen hands it
 * on once.
 */
#include "game/frontend/LevelSetChoice.h"

#include <string>

#include "engine/core/Log.h"
#include "game/boot/PrefsManager.h"
#include "game/frontend/LevelSelection_KT.h"

PATROL_REFLECT(LevelSetChoice) {
    type.field("levelSelection", &LevelSetChoice::levelSelection);
    type.method("Choose", &LevelSetChoice::Choose);
    type.method("OpenIfChosen", &LevelSetChoice::OpenIfChosen);
    type.method("Forget", &LevelSetChoice::Forget);
}

void LevelSetChoice::Choose(int set) {
    const int sets = levelSelection ? static_cast<int>(levelSelection->Levels.size()) : 0;
    // Without a levelSelection the count is 0, so any index is refused and an earlier choice is
    // dropped too.
    if (set < 0 || set >= sets) {
        engine::Debug::LogError("LevelSetChoice: no level panel for set " + std::to_string(set) + " (" +
                                std::to_string(sets) + " panels)");
        set_ = -1;
        return;
    }
    set_ = set;
}

void LevelSetChoice::OpenIfChosen() {
    // Returning here keeps the choice, so it can still open once level selection is active.
    if (!chosen() || !levelSelection || !levelSelection->gameObject().activeInHierarchy()) return;
    // A free-roam choice made since writes its own game mode.
    if (PrefsManager::GetGameMode() != PrefsManager::kChallengeMode) {
        set_ = -1;
        return;
    }
    const int set = set_;
    // Cleared before ModeSelected runs, so a nested call finds nothing waiting.
    set_ = -1;
    levelSelection->ModeSelected(set);
}

void LevelSetChoice::Forget() {
    set_ = -1;
}
