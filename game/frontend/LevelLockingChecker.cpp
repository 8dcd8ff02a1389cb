/*
 * Sets a level button's marks, lock and usability once, in Start, by comparing its ID with the
 * unlock counter of the stored level mode. With a counter of 4, buttons 1 to 3 are done, 4 is the
 * current one, and 5 and up stay locked.
 */
#include "game/frontend/LevelLockingChecker.h"

#include "engine/ui/Button.h"
#include "game/boot/PrefsManager.h"

PATROL_REFLECT(LevelLockingChecker) {
    type.field("ID", &LevelLockingChecker::ID);
    type.field("LockingValue", &LevelLockingChecker::LockingValue);
}

namespace {

constexpr size_t kDoneMark = 0;
constexpr size_t kCurrentMark = 1;
constexpr size_t kLockOverlay = 2;

// Skips a child that isn't there, so a button with fewer children is accepted. The marks are found
// by position, so the order of the children matters.
void SetChildActive(const engine::Transform& parent, size_t index, bool active) {
    const auto& children = parent.children();
    if (children.size() > index) children[index]->gameObject().SetActive(active);
}

}  // namespace

void LevelLockingChecker::Start() {
    switch (PrefsManager::GetLevelMode()) {
        case 0:
            LockingValue = PrefsManager::GetLevelLocking();
            break;
        case 1:
            LockingValue = PrefsManager::GetSnowLevelLocking();
            break;
        case 2:
            LockingValue = PrefsManager::GetStuntLevelLocking();
            break;
        case 3:
            LockingValue = PrefsManager::GetDRIFTLevelLocking();
            break;
        default:
            break;
    }
    auto* button = GetComponent<engine::Button>();
    if (ID > LockingValue) {
        if (button) button->SetEnabled(false);
        // Leaves before any child is touched, so a locked button keeps the marks and overlay set
        // in the scene.
        return;
    }
    if (ID < LockingValue) {
        SetChildActive(transform(), kDoneMark, true);
        SetChildActive(transform(), kCurrentMark, false);
    } else {
        SetChildActive(transform(), kCurrentMark, true);
    }
    SetChildActive(transform(), kLockOverlay, false);
    if (button) {
        button->SetInteractable(true);
        button->SetEnabled(true);
    }
}
