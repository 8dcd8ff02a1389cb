/*
 * Checks the stored unlock state each frame, and updates the lock icon and Button when it changes
 * or on enabling.
 */
#include "game/frontend/ModeLock.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/boot/PrefsManager.h"

PATROL_REFLECT(ModeLock) {
    type.field("flagKey", &ModeLock::flagKey);
    type.field("requiredLevel", &ModeLock::requiredLevel);
    type.field("flagWrittenAtLevel", &ModeLock::flagWrittenAtLevel);
    type.readonly("isUnlocked", &ModeLock::IsUnlocked);
    type.method("Refresh", &ModeLock::Refresh);
}

bool ModeLock::IsUnlocked() const {
    // A key never written reads as 0 and stays locked; values other than 1 do too.
    const bool flagOpen = flagKey.empty() || engine::Prefs::GetInt(flagKey, 0) == 1;
    return flagOpen && PrefsManager::GetLevelLocking() >= requiredLevel;
}

void ModeLock::Refresh() {
    // Written before IsUnlocked reads the flag, so reaching flagWrittenAtLevel counts within this
    // same call.
    if (!flagKey.empty() && flagWrittenAtLevel > 0 && PrefsManager::GetLevelLocking() >= flagWrittenAtLevel)
        engine::Prefs::SetInt(flagKey, 1);
    const bool unlocked = IsUnlocked();
    shownUnlocked_ = unlocked;
    const auto& children = transform().children();
    if (!children.empty()) children.front()->gameObject().SetActive(!unlocked);
    if (auto* button = GetComponent<engine::Button>()) button->SetEnabled(unlocked);
}

void ModeLock::OnEnable() {
    Refresh();
}

void ModeLock::Update() {
    // Comparing with the last shown state avoids setting the objects every frame.
    if (IsUnlocked() != shownUnlocked_) Refresh();
}
