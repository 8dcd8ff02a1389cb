/*
 * Selects the getter and setter of one mode's unlock counter on enabling and raises it by at most
 * one; free mode and other level modes return first.
 */
#include "game/gameplay/ModeLevelUnlock.h"

#include "game/boot/PrefsManager.h"

PATROL_REFLECT(ModeLevelUnlock) {}

namespace {

constexpr int kDesertLevels = 2;
constexpr int kDriftLevels = 3;

}  // namespace

void ModeLevelUnlock::OnEnable() {
    if (PrefsManager::GetGameMode() == PrefsManager::kFreeMode) return;
    int (*get)() = nullptr;
    void (*set)(int) = nullptr;
    switch (PrefsManager::GetLevelMode()) {
        case kDesertLevels:
            get = &PrefsManager::GetDesertLevelLocking, set = &PrefsManager::SetDesertLevelLocking;
            break;
        case kDriftLevels:
            get = &PrefsManager::GetDRIFTLevelLocking, set = &PrefsManager::SetDRIFTLevelLocking;
            break;
        default:
            return;
    }
    // With the counter at 3, finishing level 3 makes it 4; reopening the panel or replaying level
    // 2 changes nothing.
    if (PrefsManager::GetCurrentLevel() >= get()) set(get() + 1);
}
