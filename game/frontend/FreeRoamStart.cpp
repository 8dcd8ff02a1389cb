/*
 * Records a free-roam variant and starts the drive, either at once or later from the garage.
 * Choose stores the mode and variant and raises `chosen_`; DriveIfChosen uses that flag up, and
 * Forget lowers it but leaves the stored values alone.
 */
#include "game/frontend/FreeRoamStart.h"

#include "engine/core/Log.h"
#include "game/boot/PrefsManager.h"
#include "game/frontend/LevelSelection_KT.h"

PATROL_REFLECT(FreeRoamStart) {
    type.field("levelSelection", &FreeRoamStart::levelSelection);
    type.method("Choose", &FreeRoamStart::Choose);
    type.method("Drive", &FreeRoamStart::Drive);
    type.method("DriveIfChosen", &FreeRoamStart::DriveIfChosen);
    type.method("Forget", &FreeRoamStart::Forget);
}

bool FreeRoamStart::IsVariant(const std::string& variant) {
    return variant == "stunt" || variant == "chase" || variant == "city";
}

void FreeRoamStart::Choose(std::string variant) {
    if (!IsVariant(variant)) {
        engine::Debug::LogError("FreeRoamStart: '" + variant + "' is no free-roam variant (stunt, chase or city)");
        return;
    }
    PrefsManager::SetGameMode("Free");
    PrefsManager::SetFreeRoamVariant(std::move(variant));
    chosen_ = true;
}

void FreeRoamStart::Drive(std::string variant) {
    if (!IsVariant(variant)) {
        Choose(std::move(variant));  // says what is wrong
        return;
    }
    Choose(std::move(variant));
    // Choose has just raised the flag, but this path starts the drive itself; left up, it would
    // let a later DriveIfChosen start another.
    chosen_ = false;
    if (levelSelection) levelSelection->FreeMode();
}

void FreeRoamStart::DriveIfChosen() {
    // A challenge mode chosen since writes its own game mode.
    if (!chosen_ || PrefsManager::GetGameMode() != "Free" || !levelSelection) return;
    // Lowered before loading, so one Choose gives at most one drive.
    chosen_ = false;
    levelSelection->LoadGameNow();
}

void FreeRoamStart::Forget() {
    chosen_ = false;
}
