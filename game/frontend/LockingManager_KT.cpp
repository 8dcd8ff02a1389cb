/*
 * Opens a level button once on enabling, by comparing its ID with the unlock counter of the stored
 * level mode.
 */
#include "game/frontend/LockingManager_KT.h"

#include "engine/ui/Button.h"
#include "game/boot/PrefsManager.h"

PATROL_REFLECT(LockingManager_KT) {
    type.field("ID", &LockingManager_KT::ID);
    type.field("LockingValue", &LockingManager_KT::LockingValue);
}

namespace {
constexpr size_t kLockIcon = 1;
}

void LockingManager_KT::OnEnable() {
    switch (PrefsManager::GetLevelMode()) {
        case 0:
            LockingValue = PrefsManager::GetLevelLocking();
            break;
        case 1:
            LockingValue = PrefsManager::GetSnowLevelLocking();
            break;
        case 2:
            LockingValue = PrefsManager::GetDesertLevelLocking();
            break;
        default:
            break;
    }
    // A counter of 3 opens IDs 1 to 3, while ID 4 returns here untouched. Nothing below locks a
    // button again.
    if (LockingValue < ID) return;
    const auto& children = transform().children();
    // Child 1 exists only when there are at least two children.
    if (children.size() > kLockIcon) children[kLockIcon]->gameObject().SetActive(false);
    if (auto* button = GetComponent<engine::Button>()) {
        button->SetInteractable(true);
        button->SetEnabled(true);
    }
}
