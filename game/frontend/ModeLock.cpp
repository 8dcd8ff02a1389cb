#include "game/frontend/ModeLock.h"

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/boot/PrefsManager.h"

PATROL_REFLECT(ModeLock) {
    type.field("flagKey", &ModeLock::flagKey);
    type.field("requiredLevel", &ModeLock::requiredLevel);
    type.readonly("isUnlocked", &ModeLock::IsUnlocked);
    type.method("Refresh", &ModeLock::Refresh);
}

bool ModeLock::IsUnlocked() const {
    const bool flagOpen = flagKey.empty() || engine::Prefs::GetInt(flagKey, 0) == 1;
    return flagOpen && PrefsManager::GetLevelLocking() >= requiredLevel;
}

void ModeLock::Refresh() {
    const bool unlocked = IsUnlocked();
    const auto& children = transform().children();
    if (!children.empty()) children.front()->gameObject().SetActive(!unlocked);
    if (auto* button = GetComponent<engine::Button>()) button->SetEnabled(unlocked);
}

void ModeLock::OnEnable() {
    Refresh();
}
